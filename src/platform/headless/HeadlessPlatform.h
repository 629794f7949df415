#pragma once

#include "platform/Platform.h"
#include "platform/headless/HeadlessEditField.h"
#include "platform/headless/HeadlessFileDialogs.h"
#include "platform/headless/HeadlessKeyboardHook.h"
#include "platform/headless/HeadlessShell.h"
#include "platform/headless/HeadlessSingleInstance.h"
#include "platform/headless/HeadlessTrayIcon.h"
#include "platform/headless/HeadlessWindowHost.h"
#include "platform/qt/QtGraphics.h"

namespace tarvik {

class HeadlessPaths final : public Paths {
public:
    HeadlessPaths(std::filesystem::path applicationFolder, std::filesystem::path userDataBase)
        : applicationFolder_(std::move(applicationFolder)), userDataBase_(std::move(userDataBase))
    {
    }
    std::filesystem::path ApplicationFolder() const override { return applicationFolder_; }
    std::filesystem::path UserDataBase() const override { return userDataBase_; }
    // None unless a test gives some: the system has no device rules.
    std::vector<std::filesystem::path> DeviceRuleFolders() const override { return deviceRuleFolders_; }
    void SetDeviceRuleFolders(std::vector<std::filesystem::path> folders) { deviceRuleFolders_ = std::move(folders); }

private:
    std::filesystem::path applicationFolder_;
    std::filesystem::path userDataBase_;
    std::vector<std::filesystem::path> deviceRuleFolders_;
};

// No HID device at all.
class NoHidDevices final : public HidTransport {
public:
    std::vector<HidInterfaceInfo> Enumerate() override { return {}; }
    HidOpenResult Open(const std::string&) override { return {nullptr, HidOpenError::NotFound}; }
    void Watch(HidPresenceSink&) override {}
    void StopWatching() override {}
};

// The test backend: headless windows, real raster drawing (needs a QGuiApplication, e.g. offscreen),
// scripted dialogs, recorded shell calls. Copies that share a registry see each other as instances.
class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform(HeadlessInstanceRegistry& registry, std::filesystem::path applicationFolder,
                     std::filesystem::path userDataBase);
    HeadlessWindowHost& Host() override { return host_; }
    Graphics& GetGraphics() override { return graphics_; }
    HeadlessFileDialogs& GetFileDialogs() override { return fileDialogs_; }
    HeadlessTrayIcon& Tray() override { return tray_; }
    HeadlessShell& GetShell() override { return shell_; }
    HeadlessSingleInstance& GetSingleInstance() override { return singleInstance_; }
    HeadlessPaths& GetPaths() override { return paths_; }
    HidTransport& Hid() override { return *hid_; }
    HeadlessKeyboardHook& GetKeyboardHook() override { return keyboardHook_; }
    // The test's devices (a virtual mouse); without, the system has no HID device.
    void SetHidTransport(HidTransport& transport) { hid_ = &transport; }
    std::unique_ptr<EditField> CreateEditField(WindowId window, const Rect& clientRect) override;
    void SetUiScale(float scale) override { uiScale_ = scale; }
    // The scale the program said it draws at; 1 until it said.
    float UiScale() const { return uiScale_; }
    // The edit fields that exist on the window, oldest first.
    std::vector<HeadlessEditField*> EditFields(WindowId window) const { return editFields_.FieldsOn(window); }

private:
    HeadlessWindowHost host_;
    QtGraphics graphics_;
    HeadlessFileDialogs fileDialogs_;
    HeadlessTrayIcon tray_{host_};
    HeadlessShell shell_;
    HeadlessSingleInstance singleInstance_;
    HeadlessPaths paths_;
    NoHidDevices noDevices_;
    HidTransport* hid_ = &noDevices_;
    HeadlessKeyboardHook keyboardHook_{host_};
    HeadlessEditFieldRegistry editFields_;
    float uiScale_ = 1.0f;
};

} // namespace tarvik
