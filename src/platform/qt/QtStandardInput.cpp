#include "platform/qt/QtStandardInput.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tarvik {

namespace {

constexpr int kInput = STDIN_FILENO;
constexpr std::size_t kChunk = 4096;

} // namespace

QtStandardInput::QtStandardInput(std::function<void(std::string_view)> receive)
    : receive_(std::move(receive)),
      notifier_(std::make_unique<QSocketNotifier>(kInput, QSocketNotifier::Read))
{
    // A program reading its terminal from the background would be stopped by the terminal;
    // ignoring the signal turns that into a read error instead, which ends the reading only.
    std::signal(SIGTTIN, SIG_IGN);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { ReadAvailable(); });
}

QtStandardInput::~QtStandardInput() = default;

bool QtStandardInput::Reading() const
{
    return notifier_->isEnabled();
}

void QtStandardInput::KeepDescriptorTaken()
{
    if (::fcntl(kInput, F_GETFD) == -1 && errno == EBADF)
        ::open("/dev/null", O_RDONLY); // the lowest free descriptor: standard input's
}

void QtStandardInput::ReadAvailable()
{
    // Read no more than is waiting, so the read cannot block even if someone else sharing the
    // input took part of it meanwhile; where the size is unknown the input cannot block anyway.
    int waiting = 0;
    std::size_t wanted = kChunk;
    if (::ioctl(kInput, FIONREAD, &waiting) == 0 && waiting > 0)
        wanted = std::min(kChunk, static_cast<std::size_t>(waiting));
    std::array<char, kChunk> buffer{};
    const ssize_t got = ::read(kInput, buffer.data(), wanted);
    if (got > 0) {
        receive_(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        return;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    notifier_->setEnabled(false);
}

} // namespace tarvik
