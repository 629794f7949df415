#pragma once

#include "platform/FileDialogs.h"

namespace tarvik {

class QtWindowHost;

class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QtWindowHost& host) : host_(host) {}
    std::optional<std::filesystem::path> openFile(WindowId owner, const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> saveFile(WindowId owner, const FileDialogRequest& request) override;

private:
    QtWindowHost& host_;
};

} // namespace tarvik
