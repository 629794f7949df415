#pragma once

#include "platform/FileDialogs.h"

#include <deque>
#include <vector>

namespace tarvik {

// File dialogs that answer from a script: each call takes the next scripted answer (nullopt for a
// cancel) and records the request; an unscripted call cancels.
class HeadlessFileDialogs final : public FileDialogs {
public:
    std::optional<std::filesystem::path> OpenFile(WindowId owner, const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> SaveFile(WindowId owner, const FileDialogRequest& request) override;

    void Answer(std::optional<std::filesystem::path> choice) { answers_.push_back(std::move(choice)); }
    const std::vector<FileDialogRequest>& Requests() const { return requests_; }

private:
    std::optional<std::filesystem::path> Next(const FileDialogRequest& request);
    std::deque<std::optional<std::filesystem::path>> answers_;
    std::vector<FileDialogRequest> requests_;
};

} // namespace tarvik
