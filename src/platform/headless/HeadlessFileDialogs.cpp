/*
 * Both dialogs share one script. Each call logs its request, then pops the oldest scripted answer.
 * An exhausted script and a scripted nullopt both return nullopt, which callers read as a cancel.
 */
#include "platform/headless/HeadlessFileDialogs.h"

namespace tarvik {

std::optional<std::filesystem::path> HeadlessFileDialogs::Next(const FileDialogRequest& request)
{
    // The request is logged before the answer is looked at, so even unscripted calls show up in
    // Requests().
    requests_.push_back(request);
    if (answers_.empty())
        return std::nullopt;
    auto choice = std::move(answers_.front());
    answers_.pop_front();
    return choice;
}

std::optional<std::filesystem::path> HeadlessFileDialogs::OpenFile(WindowId, const FileDialogRequest& request)
{
    return Next(request);
}

std::optional<std::filesystem::path> HeadlessFileDialogs::SaveFile(WindowId, const FileDialogRequest& request)
{
    return Next(request);
}

} // namespace tarvik
