#pragma once

#include <QPointer>
#include <QWidget>

namespace varrowby {

// A clear ring around the control that has the keyboard focus, whatever the
// style draws of its own: the laid-out controls are white on white, where a
// style's faint focus mark is easily missed. It takes no clicks.
class FocusRing : public QWidget {
    Q_OBJECT
  public:
    // Rings the focused controls inside `area`.
    explicit FocusRing(QWidget* area);
    // The control it rings now, or none.
    QWidget* ringed() const { return target_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> target_;
};

}  // namespace varrowby
