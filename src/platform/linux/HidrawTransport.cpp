/*
 * Lists hidraw nodes through udev, opens them, and owns the monitor that watches for arrivals. For
 * each node, Enumerate climbs to the parent hid device, takes vendor and product from its HID_ID
 * property, reads its report descriptor from sysfs and adds one entry per parsed collection. Open
 * pairs the node with a nonblocking eventfd in a HidrawDevice, and passes a permission refusal on
 * to the monitor if one is running.
 */
#include "platform/linux/HidrawTransport.h"

#include "platform/Log.h"
#include "platform/linux/HidReportDescriptor.h"
#include "platform/linux/HidrawDevice.h"
#include "platform/linux/HidrawMonitor.h"

#include <fcntl.h>
#include <libudev.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarvik {

namespace {

constexpr const char* kSubsystem = "hidraw";
constexpr const char* kHidSubsystem = "hid";
constexpr const char* kHidIdProperty = "HID_ID"; // "bus:vendor:product", hexadecimal
constexpr const char* kReportDescriptorFile = "report_descriptor";

// One deleter serves all three udev handle types, and each one drops its reference through the
// matching unref call.
struct UdevDeleter {
    void operator()(udev* u) const { udev_unref(u); }
    void operator()(udev_enumerate* e) const { udev_enumerate_unref(e); }
    void operator()(udev_device* d) const { udev_device_unref(d); }
};
template <typename T>
using UdevPtr = std::unique_ptr<T, UdevDeleter>;

struct HidIds {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

// The fields are hexadecimal, bus first: "0003:00001234:00005678" gives vendor 0x1234 and product
// 0x5678. A missing property, or fewer than three fields, gives zero ids.
HidIds IdsOf(udev_device* hid)
{
    const char* property = udev_device_get_property_value(hid, kHidIdProperty);
    unsigned bus = 0;
    unsigned vendor = 0;
    unsigned product = 0;
    if (!property || std::sscanf(property, "%x:%x:%x", &bus, &vendor, &product) != 3)
        return {};
    return {static_cast<std::uint16_t>(vendor), static_cast<std::uint16_t>(product)};
}

// A file that cannot be read yields an empty vector, the same as a missing syspath.
std::vector<std::uint8_t> ReportDescriptorOf(udev_device* hid)
{
    const char* syspath = udev_device_get_syspath(hid);
    if (!syspath)
        return {};
    std::ifstream file(std::filesystem::path(syspath) / kReportDescriptorFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One interface per top-level collection; a node whose descriptor says nothing still takes its
// place in the list.
void AddInterfaces(std::vector<HidInterfaceInfo>& list, udev* context, const char* syspath)
{
    const UdevPtr<udev_device> node(udev_device_new_from_syspath(context, syspath));
    if (!node)
        return;
    const char* devnode = udev_device_get_devnode(node.get());
    // The parent belongs to node and holds no reference of its own, so it is used only while node
    // lives.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(node.get(), kHidSubsystem, nullptr);
    if (!devnode || !hid)
        return;
    const HidIds ids = IdsOf(hid);
    const std::vector<std::uint8_t> descriptor = ReportDescriptorOf(hid);
    const std::vector<HidCollectionReports> collections = ParseReportDescriptor(descriptor);
    // A descriptor with two top-level collections gives two entries that share devnode and ids;
    // one that parses to none gives a single entry with both lengths 0.
    if (collections.empty())
        list.push_back({devnode, ids.vendorId, ids.productId, 0, 0});
    for (const HidCollectionReports& collection : collections)
        list.push_back({devnode, ids.vendorId, ids.productId, collection.inputReportLength,
                        collection.featureReportLength});
}

HidOpenError OpenErrorOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return HidOpenError::PermissionDenied;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return HidOpenError::NotFound;
    default:
        return HidOpenError::Failed;
    }
}

} // namespace

HidrawTransport::HidrawTransport() = default;

HidrawTransport::~HidrawTransport() = default;

// Each call builds its own udev context. When the scan cannot be set up or run, the list comes
// back empty.
std::vector<HidInterfaceInfo> HidrawTransport::Enumerate()
{
    std::vector<HidInterfaceInfo> list;
    const UdevPtr<udev> context(udev_new());
    if (!context)
        return list;
    const UdevPtr<udev_enumerate> scan(udev_enumerate_new(context.get()));
    if (!scan || udev_enumerate_add_match_subsystem(scan.get(), kSubsystem) < 0
        || udev_enumerate_scan_devices(scan.get()) < 0)
        return list;
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(scan.get()))
        AddInterfaces(list, context.get(), udev_list_entry_get_name(entry));
    return list;
}

HidOpenResult HidrawTransport::Open(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved before logging, because logging may change it.
        const int error = errno;
        LogError(LogArea::Device, "HID open: " + ErrnoText(error), path);
        // The seat's access right can reach a node just after udev announced it; waiting for it
        // here would stop the user-interface thread.
        if (error == EACCES && monitor_)
            monitor_->Refused(path);
        return {nullptr, OpenErrorOf(error)};
    }
    // Nothing owns fd until the HidrawDevice takes both descriptors, so a failure here closes it.
    const int cancelFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (cancelFd < 0) {
        LogError(LogArea::Device, "HID open (eventfd): " + ErrnoText(errno), path);
        ::close(fd);
        return {nullptr, HidOpenError::Failed};
    }
    return {std::make_unique<HidrawDevice>(fd, cancelFd), HidOpenError::None};
}

void HidrawTransport::Watch(HidPresenceSink& sink)
{
    // The old monitor is destroyed first, which stops its thread, so two monitors never run at
    // once.
    monitor_.reset();
    monitor_ = std::make_unique<HidrawMonitor>(sink);
}

void HidrawTransport::StopWatching() { monitor_.reset(); }

} // namespace tarvik
