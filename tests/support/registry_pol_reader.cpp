/*
 * Parses Registry.pol bytes into records. PolBytes is a cursor over the caller's string that reads
 * little-endian numbers, UTF-16LE units and NUL-terminated names, and throws with its current
 * offset on any mismatch. ReadRegistryPol checks the header, then reads each record's fields in
 * their fixed order.
 */
#include "tests/support/registry_pol_reader.h"

#include "platform/utf.h"

#include <stdexcept>

namespace {

class PolBytes {
public:
    // Keeps a reference, not a copy, so the string must outlive the reader.
    explicit PolBytes(const std::string& bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ == bytes_.size(); }
    std::string Take(std::size_t count) {
        // Comparing what remains with count, rather than at_ + count with the size, cannot
        // overflow; on failure at_ stays where it was.
        if (bytes_.size() - at_ < count)
            Fail("the file ends early");
        std::string taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    std::uint32_t Number() {
        std::string four = Take(4);
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i)
            number = number << 8 | static_cast<unsigned char>(four[i]);
        return number;
    }
    char16_t Unit() {
        std::string two = Take(2);
        return static_cast<char16_t>(static_cast<unsigned char>(two[0]) |
                                     static_cast<unsigned char>(two[1]) << 8);
    }
    void Expect(char16_t mark) {
        if (Unit() != mark)
            Fail(std::string("expected '") + static_cast<char>(mark) + "'");
    }
    // UTF-16LE units up to and including a NUL.
    std::string Name() {
        std::u16string units;
        // The terminating NUL is consumed but not kept in the name.
        for (char16_t unit = Unit(); unit != 0; unit = Unit())
            units += unit;
        return Utf16ToUtf8(units);
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("Registry.pol at byte " + std::to_string(at_) + ": " + what);
    }

private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<PolFileRecord> ReadRegistryPol(const std::string& bytes) {
    PolBytes in(bytes);
    if (in.Take(4) != "PReg")
        in.Fail("no PReg signature");
    if (in.Number() != 1)
        in.Fail("not version 1");
    std::vector<PolFileRecord> records;
    // Records must end exactly at the last byte; a partial trailing record throws from Take or
    // Expect.
    while (!in.AtEnd()) {
        PolFileRecord record;
        in.Expect(u'[');
        record.key = in.Name();
        in.Expect(u';');
        record.name = in.Name();
        in.Expect(u';');
        record.type = in.Number();
        in.Expect(u';');
        std::uint32_t size = in.Number();
        in.Expect(u';');
        // The size field alone decides how many data bytes are taken, so a wrong size shows up as
        // a missing ']' or an early end.
        record.data = in.Take(size);
        in.Expect(u']');
        records.push_back(std::move(record));
    }
    return records;
}
