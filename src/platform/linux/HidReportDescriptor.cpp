/*
 * Walks a HID report descriptor item by item, keeping the global state, with push and pop, and the
 * usages seen since the last main item. Each top-level Collection opens a record holding its page
 * and first usage. Each Input, Output or Feature item adds size times count bits to the current
 * record's total for the current report ID. At the end, each record's largest report of each kind
 * becomes a byte length plus the report-ID byte.
 */
#include "platform/linux/HidReportDescriptor.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

namespace tarvik {

namespace {

// Item types and tags of the HID 1.11 short items this parser needs.
enum class ItemType : std::uint8_t { Main = 0, Global = 1, Local = 2, Reserved = 3 };

namespace MainTag {
constexpr std::uint8_t Input = 0x8;
constexpr std::uint8_t Output = 0x9;
constexpr std::uint8_t Collection = 0xA;
constexpr std::uint8_t Feature = 0xB;
constexpr std::uint8_t EndCollection = 0xC;
} // namespace MainTag

namespace GlobalTag {
constexpr std::uint8_t UsagePage = 0x0;
constexpr std::uint8_t ReportSize = 0x7;
constexpr std::uint8_t ReportId = 0x8;
constexpr std::uint8_t ReportCount = 0x9;
constexpr std::uint8_t Push = 0xA;
constexpr std::uint8_t Pop = 0xB;
} // namespace GlobalTag

namespace LocalTag {
constexpr std::uint8_t Usage = 0x0;
} // namespace LocalTag

// Prefix of a long item: a data-size byte and a tag byte follow, then that many data bytes.
constexpr std::uint8_t kLongItemPrefix = 0xFE;
// The low two prefix bits select the data size; the value 3 means four bytes, not three.
constexpr std::array<std::size_t, 4> kDataSizes = {0, 1, 2, 4};
// Added to every nonzero length, whether or not the descriptor uses report IDs.
constexpr int kReportIdByte = 1;
constexpr std::uint64_t kBitsPerByte = 8;

enum Kind : std::size_t { InputKind, OutputKind, FeatureKind, KindCount };

struct GlobalState {
    std::uint32_t usagePage = 0;
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    // Zero until a Report ID item comes, so reports of a descriptor without IDs all count under ID
    // 0.
    std::uint8_t reportId = 0;
};

struct Collection {
    HidCollectionReports reports;
    // Bits of each report of each kind, by report ID.
    std::array<std::map<std::uint8_t, std::uint64_t>, KindCount> bits;
};

struct Item {
    ItemType type;
    std::uint8_t tag;
    std::uint32_t data;
};

class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> descriptor) : bytes_(descriptor) {}

    std::vector<HidCollectionReports> Run()
    {
        while (const std::optional<Item> item = Next()) {
            switch (item->type) {
            case ItemType::Main:
                Main(*item);
                // Local items apply only up to the next main item, so usages are dropped after
                // every main item, End Collection included.
                usages_.clear();
                break;
            case ItemType::Global:
                Global(*item);
                break;
            case ItemType::Local:
                if (item->tag == LocalTag::Usage)
                    usages_.push_back(item->data);
                break;
            case ItemType::Reserved:
                break;
            }
        }
        std::vector<HidCollectionReports> result;
        for (Collection& collection : collections_)
            result.push_back(Sized(collection));
        return result;
    }

private:
    // The next short item; long items are skipped. Nothing at the end or at a truncated item.
    std::optional<Item> Next()
    {
        while (at_ < bytes_.size()) {
            const std::uint8_t prefix = bytes_[at_];
            if (prefix == kLongItemPrefix) {
                // Both the size byte and the tag byte must be present before skipping; a long item
                // with 5 data bytes advances the position by 8.
                if (at_ + 2 >= bytes_.size())
                    return std::nullopt;
                at_ += 3 + bytes_[at_ + 1];
                continue;
            }
            const std::size_t size = kDataSizes[prefix & 0x03];
            if (at_ + 1 + size > bytes_.size())
                return std::nullopt;
            std::uint32_t data = 0;
            for (std::size_t i = 0; i < size; ++i)
                data |= std::uint32_t{bytes_[at_ + 1 + i]} << (8 * i);
            at_ += 1 + size;
            // Bits 2-3 give the type and bits 4-7 the tag; prefix 0x81 is a Main Input item with
            // one data byte.
            return Item{static_cast<ItemType>((prefix >> 2) & 0x03), static_cast<std::uint8_t>(prefix >> 4), data};
        }
        return std::nullopt;
    }

    void Main(const Item& item)
    {
        switch (item.tag) {
        case MainTag::Collection:
            // Only a collection opened at depth 0 starts a record, and nested collections add
            // their bits to it. The page is the current global one unless the first usage carries
            // its own.
            if (depth_++ == 0)
                Open(static_cast<std::uint16_t>(global_.usagePage), usages_.empty() ? 0 : usages_.front());
            break;
        case MainTag::EndCollection:
            // Clamped so that a stray End Collection cannot leave the depth negative, which would
            // stop later top-level collections from opening.
            depth_ = std::max(0, depth_ - 1);
            break;
        case MainTag::Input:
            Count(InputKind);
            break;
        case MainTag::Output:
            Count(OutputKind);
            break;
        case MainTag::Feature:
            Count(FeatureKind);
            break;
        default:
            break;
        }
    }

    void Global(const Item& item)
    {
        switch (item.tag) {
        case GlobalTag::UsagePage:
            global_.usagePage = item.data;
            break;
        case GlobalTag::ReportSize:
            global_.reportSize = item.data;
            break;
        case GlobalTag::ReportId:
            global_.reportId = static_cast<std::uint8_t>(item.data);
            break;
        case GlobalTag::ReportCount:
            global_.reportCount = item.data;
            break;
        case GlobalTag::Push:
            stack_.push_back(global_);
            break;
        case GlobalTag::Pop:
            if (!stack_.empty()) {
                global_ = stack_.back();
                stack_.pop_back();
            }
            break;
        default:
            break;
        }
    }

    void Open(std::uint16_t usagePage, std::uint32_t usage)
    {
        Collection collection;
        collection.reports.usagePage = usagePage;
        // A 32-bit usage carries its own page in the high half.
        collection.reports.usage = static_cast<std::uint16_t>(usage);
        // Usage 0x000C0001 gives page 0x000C and usage 0x0001.
        if (usage > 0xFFFF)
            collection.reports.usagePage = static_cast<std::uint16_t>(usage >> 16);
        collections_.push_back(std::move(collection));
    }

    void Count(Kind kind)
    {
        if (collections_.empty())
            Open(0, 0);
        // Bits add up across every main item of a kind and ID in the record, nested collections
        // included.
        collections_.back().bits[kind][global_.reportId] +=
            std::uint64_t{global_.reportSize} * std::uint64_t{global_.reportCount};
    }

    static HidCollectionReports Sized(const Collection& collection)
    {
        HidCollectionReports reports = collection.reports;
        std::array<int, KindCount> lengths{};
        for (std::size_t kind = 0; kind < KindCount; ++kind) {
            std::uint64_t largest = 0;
            for (const auto& [id, bits] : collection.bits[kind])
                largest = std::max(largest, (bits + kBitsPerByte - 1) / kBitsPerByte);
            if (!collection.bits[kind].empty())
                lengths[kind] = static_cast<int>(std::min<std::uint64_t>(largest, 0xFFFF)) + kReportIdByte;
        }
        reports.inputReportLength = lengths[InputKind];
        reports.outputReportLength = lengths[OutputKind];
        reports.featureReportLength = lengths[FeatureKind];
        return reports;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    GlobalState global_;
    std::vector<GlobalState> stack_;
    std::vector<std::uint32_t> usages_;
    std::vector<Collection> collections_;
    int depth_ = 0;
};

} // namespace

std::vector<HidCollectionReports> ParseReportDescriptor(std::span<const std::uint8_t> descriptor)
{
    return Parser(descriptor).Run();
}

} // namespace tarvik
