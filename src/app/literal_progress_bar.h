#pragma once

#include <QProgressBar>

namespace varrowby {

// A progress bar that shows its format text as it stands. QProgressBar would
// replace "%p", "%v" and "%m" in it, and a file name may hold any of them.
class LiteralProgressBar : public QProgressBar {
    Q_OBJECT
  public:
    using QProgressBar::QProgressBar;
    QString text() const override { return format(); }
};

}  // namespace varrowby
