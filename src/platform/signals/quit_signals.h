#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace varrowby {

// The window's way of taking the ending signals (see signal_policy.h): each
// becomes a call on the thread of the event loop (a self-pipe watched by a
// socket notifier), so the window can end a running join as Escape does and
// then close as if the user closed it.
class QuitSignals : public QObject {
  public:
    explicit QuitSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~QuitSignals() override;

  private:
    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace varrowby
