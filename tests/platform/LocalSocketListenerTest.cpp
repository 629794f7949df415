/*
 * Tests LocalSocketListener, which binds and listens on a Unix socket file and accepts connections
 * from it. Listen must create the file with mode 0600 whatever the umask and replace a socket file
 * that nobody listens on. It must refuse any other kind of file, or a path too long for the
 * address, and log one line saying why. Accept returns nonblocking, close-on-exec connections, or
 * an empty result when none are waiting. The listener removes its socket file when destroyed,
 * unless another socket has taken its place.
 */
#include "platform/Log.h"
#include "platform/linux/LocalSocketAddress.h"
#include "platform/linux/LocalSocketListener.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

constexpr int kBacklog = 4;
// Longest path sun_path can hold together with its closing NUL.
constexpr std::size_t kLongestPath = sizeof(sockaddr_un::sun_path) - 1;

// What the log writes while it exists.
class CapturedLog {
public:
    // SetLogOutput returns the output it replaces, which is kept so the destructor can restore it;
    // the false leaves debug output off, so only errors are captured.
    CapturedLog() : previous_(SetLogOutput({[this](std::string_view line) { lines.emplace_back(line); }, false})) {}
    ~CapturedLog() { SetLogOutput(std::move(previous_)); }
    std::vector<std::string> lines;

private:
    LogOutput previous_;
};

// Connects to the socket at `path` as any process of ours could.
UniqueFd Connect(const fs::path& path)
{
    const std::optional<sockaddr_un> address = LocalSocketAddress(path.string());
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!address || ::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return UniqueFd();
    return fd;
}

// A socket file as a copy that died leaves it: bound, then closed, nobody listening.
void LeaveSocketFile(const fs::path& path)
{
    const std::optional<sockaddr_un> address = LocalSocketAddress(path.string());
    const UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_TRUE(address);
    // ASSERT inside a void helper returns only from LeaveSocketFile, so the calling test carries
    // on after a failure.
    ASSERT_EQ(::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address), 0);
}

mode_t ModeOf(const fs::path& path)
{
    struct stat info {};
    // lstat reports on the path itself without following a link; a missing path gives mode 0,
    // which matches no file type.
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

class LocalSocketListenerTest : public testing::Test {
protected:
    fs::path Socket() const { return folder_.Path() / "tarvik.socket"; }

    test::TempFolder folder_;
};

TEST_F(LocalSocketListenerTest, TheSocketFileIsThisUsersAloneWhateverTheUmask)
{
    // A umask that would leave the file open to everyone.
    const mode_t saved = ::umask(0);
    LocalSocketListener listener;
    const bool listening = listener.Listen(Socket().string(), kBacklog);
    ::umask(saved);
    ASSERT_TRUE(listening);
    const mode_t mode = ModeOf(Socket());
    EXPECT_TRUE(S_ISSOCK(mode));
    EXPECT_EQ(mode & 07777, mode_t(0600));
}

TEST_F(LocalSocketListenerTest, ConnectionsAreAcceptedNonblockingAndNoneWaitingIsEmpty)
{
    LocalSocketListener listener;
    ASSERT_TRUE(listener.Listen(Socket().string(), kBacklog));
    // An empty UniqueFd means no connection was waiting; the call returns at once instead of
    // blocking.
    EXPECT_FALSE(listener.Accept());
    const UniqueFd client = Connect(Socket());
    ASSERT_TRUE(client);
    const UniqueFd accepted = listener.Accept();
    ASSERT_TRUE(accepted);
    // O_NONBLOCK is a file status flag read with F_GETFL, while FD_CLOEXEC is a descriptor flag
    // read with F_GETFD.
    EXPECT_NE(::fcntl(accepted.Get(), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(accepted.Get(), F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_FALSE(listener.Accept());
}

TEST_F(LocalSocketListenerTest, ASocketFileLeftBehindIsReplaced)
{
    LeaveSocketFile(Socket());
    // A refused connection proves the file is left over before Listen is asked to replace it.
    ASSERT_FALSE(Connect(Socket())) << "the left socket file should have no one listening";
    LocalSocketListener listener;
    ASSERT_TRUE(listener.Listen(Socket().string(), kBacklog));
    EXPECT_TRUE(Connect(Socket()));
}

TEST_F(LocalSocketListenerTest, AnythingButASocketFileIsLeftAloneAndListeningFails)
{
    std::ofstream(Socket()) << "not a socket";
    CapturedLog log;
    LocalSocketListener listener;
    EXPECT_FALSE(listener.Listen(Socket().string(), kBacklog));
    // The regular file must still be there, and the single logged line must name bind as the step
    // that failed.
    EXPECT_TRUE(fs::is_regular_file(Socket()));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("bind"), std::string::npos) << log.lines[0];
}

TEST_F(LocalSocketListenerTest, ThePathMustFitTheAddressWholeAndIsNeverShortened)
{
    struct Case {
        const char* name;
        std::size_t length;
        bool listens;
    } const cases[] = {
        {"the longest that fits", kLongestPath, true},
        {"one byte longer", kLongestPath + 1, false},
        {"far longer", kLongestPath + 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = folder_.Path().string() + '/';
        // The folder must leave room for at least one name byte, or c.length minus the folder size
        // could wrap around.
        ASSERT_LT(folder.size(), kLongestPath);
        // Pads the name with 's' up to the exact total length, e.g. 107 bytes for the longest case
        // on Linux.
        const std::string path = folder + std::string(c.length - folder.size(), 's');
        CapturedLog log;
        LocalSocketListener listener;
        EXPECT_EQ(listener.Listen(path, kBacklog), c.listens);
        // The socket file exists exactly when listening succeeded.
        EXPECT_EQ(fs::exists(path), c.listens);
        if (c.listens) {
            EXPECT_TRUE(log.lines.empty());
            continue;
        }
        // A shortened path would have made this file.
        EXPECT_FALSE(fs::exists(path.substr(0, kLongestPath)));
        // Exactly one log line, saying the path is too long for the address.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("does not fit a socket address"), std::string::npos) << log.lines[0];
    }
}

TEST_F(LocalSocketListenerTest, TheSocketFileGoesWithTheListenerUnlessAnotherTookItsPlace)
{
    {
        LocalSocketListener listener;
        ASSERT_TRUE(listener.Listen(Socket().string(), kBacklog));
    }
    // Destroying the listener removed its own socket file.
    EXPECT_FALSE(fs::exists(Socket()));

    {
        LocalSocketListener listener;
        ASSERT_TRUE(listener.Listen(Socket().string(), kBacklog));
        fs::remove(Socket());
        // A different socket now sits at the path, so the listener's destructor must leave it in
        // place.
        LeaveSocketFile(Socket());
    }
    EXPECT_TRUE(fs::exists(Socket())) << "the listener removed a socket file that was not its own";
}

} // namespace
} // namespace tarvik
