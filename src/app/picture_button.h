#pragma once

#include <QPushButton>

namespace varrowby {

// A push button that shows its picture above its caption.
class PictureButton : public QPushButton {
    Q_OBJECT
  public:
    PictureButton(const QPixmap& picture, const QString& caption, QWidget* parent);

    // Where the caption goes, below the picture, and the font it is drawn
    // in: the button's own, made smaller where a long word would not fit.
    QRect captionArea() const;
    QFont captionFont() const;
    static constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect pictureArea() const;

    QPixmap picture_;
};

}  // namespace varrowby
