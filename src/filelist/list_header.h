#pragma once

#include <QHeaderView>

namespace varrowby {

// The list's heading. Its divider at the right of the one column can be taken
// on either side of its line: Qt's own header only takes it from inside the
// column, so a press just right of the line, where the heading is empty, did
// nothing.
class ListHeader : public QHeaderView {
  public:
    explicit ListHeader(QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // True when `x` (in the viewport) is on the divider at the column's right.
    bool onDivider(int x) const;

    int dragFrom_ = -1;  // where a drag of the divider began; -1 when none
    int widthAtPress_ = 0;
};

}  // namespace varrowby
