/*
 * Checks the one-line text form of remote requests and replies. Each RemoteRequest encodes to a
 * fixed line, and that line decodes back to an equal request. Near misses are refused with
 * nullopt: wrong case, trailing space, a missing or extra argument, or an unknown word. A reply is
 * its exit status, a newline, then its text.
 */
#include "app/RemoteRequest.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(RemoteRequestTest, EveryRequestTravelsAsOneLineAndComesBackTheSame)
{
    const struct {
        RemoteRequest request;
        const char* line;
    } cases[] = {
        {{RemoteAction::Show}, "show"},
        {{RemoteAction::Hide}, "hide"},
        {{RemoteAction::Quit}, "quit"},
        {{RemoteAction::Profile, 4}, "profile 4"},
        {{RemoteAction::Status}, "status"},
        {{RemoteAction::Status, 0, true}, "status json"},
        {{RemoteAction::Language}, "language"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(EncodeRequest(c.request), c.line);
        EXPECT_EQ(DecodeRequest(c.line), c.request);
    }
}

TEST(RemoteRequestTest, ALineThatIsNoRequestIsRefused)
{
    // The match is exact, so "Show" and "quit " are refused just like unknown words.
    for (const char* line : {"", "activate", "show now", "profile", "profile x", "profile 2 3", "status xml", "Show",
                             "quit "})
        EXPECT_EQ(DecodeRequest(line), std::nullopt) << '"' << line << '"';
}

TEST(RemoteRequestTest, TheReplyCarriesTheExitStatusBeforeTheText)
{
    const RemoteReply reply{1, "tarvik: there is no profile 4\nsecond line\n"};
    EXPECT_EQ(EncodeReply(reply), "1\ntarvik: there is no profile 4\nsecond line\n");
    EXPECT_EQ(DecodeReply(EncodeReply(reply)), reply);
    // A bare status decodes to empty text, but an empty line, a status without a newline or a
    // non-numeric status is refused.
    EXPECT_EQ(DecodeReply("0\n"), (RemoteReply{0, ""}));
    for (const char* text : {"", "0", "x\nsomething", "\n"})
        EXPECT_EQ(DecodeReply(text), std::nullopt) << '"' << text << '"';
}

} // namespace
} // namespace tarvik
