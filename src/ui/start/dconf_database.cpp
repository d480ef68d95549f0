#include "ui/start/dconf_database.h"

#include <cstddef>
#include <cstdint>

namespace zorvik::ui {

namespace {
// The layout GLib's GVDB writer uses, in the writer's byte order: a header, then the root hash
// table [bloom word count, bucket count, bloom words, buckets, items]; every offset counts
// from the start of the file.
constexpr std::string_view kSignature = "GVariant"; // as written on a little-endian machine
constexpr std::size_t kRootPointer = 16;
constexpr std::size_t kTableHeader = 8;
constexpr std::size_t kItemSize = 24;
constexpr std::uint32_t kBloomCountMask = (1u << 27) - 1; // the top five bits are a shift
constexpr std::uint32_t kNoParent = 0xffffffff;
constexpr char kValueItem = 'v';

class Bytes {
public:
    explicit Bytes(std::string_view bytes)
        : bytes_(bytes) {}

    std::optional<std::uint32_t> u32(std::uint64_t at) const {
        if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | std::uint8_t(bytes_[at + std::size_t(i)]);
        return value;
    }
    std::optional<std::uint16_t> u16(std::uint64_t at) const {
        if (at > bytes_.size() || bytes_.size() - at < 2) return std::nullopt;
        return std::uint16_t(std::uint8_t(bytes_[at]) | std::uint8_t(bytes_[at + 1]) << 8);
    }
    std::optional<std::string_view> span(std::uint64_t start, std::uint64_t end) const {
        if (start > end || end > bytes_.size()) return std::nullopt;
        return bytes_.substr(std::size_t(start), std::size_t(end - start));
    }

private:
    std::string_view bytes_;
};

struct Item {
    std::uint32_t hash;
    std::uint32_t parent;
    std::string_view name; // the last part of the key; the parents hold the rest
    char type;
    std::uint32_t valueStart, valueEnd;
};

// GVDB's key hash (djb2 over signed chars).
std::uint32_t keyHash(std::string_view key) {
    std::uint32_t hash = 5381;
    for (char c : key) hash = hash * 33 + std::uint32_t(std::int32_t(static_cast<signed char>(c)));
    return hash;
}

class HashTable {
public:
    static std::optional<HashTable> root(const Bytes& file) {
        const auto start = file.u32(kRootPointer), end = file.u32(kRootPointer + 4);
        if (!start || !end || !file.span(*start, *end)) return std::nullopt;
        const auto bloom = file.u32(*start), buckets = file.u32(*start + 4);
        if (!bloom || !buckets) return std::nullopt;
        HashTable table{file};
        table.buckets_ = *start + kTableHeader + 4ull * (*bloom & kBloomCountMask);
        table.bucketCount_ = *buckets;
        table.items_ = table.buckets_ + 4ull * table.bucketCount_;
        if (table.items_ > *end) return std::nullopt;
        table.itemCount_ = (*end - table.items_) / kItemSize;
        return table;
    }

    std::optional<std::string_view> value(std::string_view key) const {
        if (bucketCount_ == 0 || itemCount_ == 0) return std::nullopt;
        const std::uint32_t hash = keyHash(key);
        const std::uint32_t bucket = hash % bucketCount_;
        const auto first = file_.u32(buckets_ + 4ull * bucket);
        if (!first) return std::nullopt;
        std::uint64_t last = itemCount_;
        if (bucket + 1 < bucketCount_)
            if (auto next = file_.u32(buckets_ + 4ull * (bucket + 1)); next && *next < last)
                last = *next;
        for (std::uint64_t i = *first; i < last; ++i) {
            const auto found = item(i);
            if (found && found->hash == hash && found->type == kValueItem && named(*found, key))
                return file_.span(found->valueStart, found->valueEnd);
        }
        return std::nullopt;
    }

private:
    explicit HashTable(const Bytes& file)
        : file_(file) {}

    std::optional<Item> item(std::uint64_t index) const {
        if (index >= itemCount_) return std::nullopt;
        const std::uint64_t at = items_ + index * kItemSize;
        const auto hash = file_.u32(at), parent = file_.u32(at + 4), keyStart = file_.u32(at + 8);
        const auto keySize = file_.u16(at + 12);
        const auto type = file_.span(at + 14, at + 15);
        const auto valueStart = file_.u32(at + 16), valueEnd = file_.u32(at + 20);
        if (!hash || !parent || !keyStart || !keySize || !type || !valueStart || !valueEnd)
            return std::nullopt;
        const auto name = file_.span(*keyStart, std::uint64_t(*keyStart) + *keySize);
        if (!name) return std::nullopt;
        return Item{*hash, *parent, *name, type->front(), *valueStart, *valueEnd};
    }

    // Whether an item's name, followed back through its parents, spells the whole key. Every
    // pass takes a non-empty part off the key, so a damaged file's loop of parents ends too.
    bool named(Item found, std::string_view key) const {
        for (;;) {
            if (!key.ends_with(found.name)) return false;
            key.remove_suffix(found.name.size());
            if (found.parent == kNoParent) return key.empty();
            const auto parent = item(found.parent);
            if (key.empty() || found.name.empty() || !parent) return false;
            found = *parent;
        }
    }

    Bytes file_;
    std::uint64_t buckets_ = 0, bucketCount_ = 0, items_ = 0, itemCount_ = 0;
};

// A value is kept as a serialised variant: the value's own bytes, a zero byte, its type.
std::optional<bool> booleanInVariant(std::string_view variant) {
    const auto zero = variant.rfind('\0');
    if (zero == std::string_view::npos || variant.substr(zero + 1) != "b" || zero != 1)
        return std::nullopt;
    if (variant[0] == 0) return false;
    if (variant[0] == 1) return true;
    return std::nullopt;
}
} // namespace

std::optional<bool> dconfBoolean(std::string_view database, std::string_view key) {
    if (!database.starts_with(kSignature)) return std::nullopt;
    const Bytes file(database);
    const auto table = HashTable::root(file);
    if (!table) return std::nullopt;
    const auto variant = table->value(key);
    return variant ? booleanInVariant(*variant) : std::nullopt;
}

bool animationsOffInDconf(std::string_view database) {
    return dconfBoolean(database, "/org/gnome/desktop/interface/enable-animations") == false;
}

} // namespace zorvik::ui
