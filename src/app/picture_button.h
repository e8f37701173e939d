#pragma once

#include <QPushButton>

namespace varrowby {

// A push button that shows its picture above its caption.
class PictureButton : public QPushButton {
    Q_OBJECT
  public:
    PictureButton(const QPixmap& picture, const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

}  // namespace varrowby
