#include "platform/system/ExitSignals.hpp"

#include <pthread.h>

#include <csignal>

namespace korvane::platform {
namespace {

sigset_t exitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

void holdExitSignals() {
    const sigset_t signals = exitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

ExitSignalWatch::ExitSignalWatch(std::function<void()> onSignal)
    : _thread([this, onSignal = std::move(onSignal)] {
          const sigset_t signals = exitSignals();
          for (int signal = 0; sigwait(&signals, &signal) == 0 && !_ending;) {
              onSignal();
          }
      }) {}

ExitSignalWatch::~ExitSignalWatch() {
    _ending = true;
    pthread_kill(_thread.native_handle(), SIGINT);
    _thread.join();
}

} // namespace korvane::platform
