// The data build's check of "quest.dat": read through the engine's own index reader, it must
// hold the common class and each role's class, each with every message number the game
// delivers.
#include "zdpack.h"

#include <algorithm>
#include <cstring>

#include "quest_index.h"

namespace {

namespace qi = quest_index;
namespace qf = quest_format;

// Joins the numbers with single blanks for the report: 3, 7 and 12 become "3 7 12".
std::string listed(const std::vector<int32_t> &numbers)
{
    std::string text;
    for (int32_t n : numbers) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(n);
    }
    return text;
}

// Both ends of a range count: for a range of 5 to 7 and records numbered 5 and 7, the result is 6.
// The missing numbers come out in the order of the ranges.
template <size_t N>
std::vector<int32_t> missing_numbers(const std::vector<qi::message_record> &records,
                                     const qf::number_range (&ranges)[N])
{
    std::vector<int32_t> missing;
    for (const qf::number_range &range : ranges)
        for (int32_t n = range.first; n <= range.last; n++) {
            bool found = false;
            for (const qi::message_record &r : records)
                found = found || r.msgnum == n;
            if (!found)
                missing.push_back(n);
        }
    return missing;
}

class quest_file {
public:
    explicit quest_file(const std::string &bytes) : bytes_(bytes)
    {
        // The index reader works with int32_t positions, so the size is tested before size()
        // narrows it and before anything is read.
        if (bytes.size() > INT32_MAX)
            throw zdpack_error("the quest text file exceeds 2 GiB");
        check(qi::read_classes(reader(), classes_), "class list");
    }

    // The records of the last class with that identifier, as the engine picks it; false when
    // there is none.
    bool table(const char *code, std::vector<qi::message_record> &records) const
    {
        const qi::text_class *found = nullptr;
        for (const qi::text_class &c : classes_)
            if (std::strcmp(code, qf::common_class) == 0 ? qi::is_common_class(c)
                                                          : qi::is_role_class(c, code))
                found = &c;
        // An absent class gives false, while a class whose table cannot be read throws, so the
        // caller can tell the two apart.
        if (found)
            check(qi::read_table(reader(), size(), found->table, records),
                  std::string("table of class ") + code);
        return found;
    }

private:
    int32_t size() const { return static_cast<int32_t>(bytes_.size()); }
    qi::read_fn reader() const
    {
        // The returned function captures this and must not outlive the quest_file.
        return [this](int32_t pos, char *buf, size_t want) {
            // Cuts the read to the bytes present: in a file of 100 bytes, 20 wanted at position 90
            // give 10, and at position 100 give 0. The returned count tells the index reader of
            // the shortfall.
            size_t got = std::min(want, bytes_.size() - std::min(bytes_.size(), size_t(pos)));
            std::memcpy(buf, bytes_.data() + pos, got);
            return got;
        };
    }
    static void check(const qi::result &r, const std::string &what)
    {
        if (r.what != qi::status::ok)
            throw zdpack_error("the quest text file's " + what + " is damaged");
    }

    // A reference, not a copy: the string must outlive the object, as the parameter of
    // missing_quest_text does.
    const std::string &bytes_;
    std::vector<qi::text_class> classes_;
};

}  // namespace

std::string missing_quest_text(const std::string &quest_bytes,
                               const std::vector<std::string> &roles)
{
    quest_file file(quest_bytes);
    std::vector<std::string> codes{qf::common_class};
    codes.insert(codes.end(), roles.begin(), roles.end());
    std::string report;
    for (const std::string &code : codes) {
        bool common = code == qf::common_class;
        // Declared inside the loop so that the messages of one class cannot stand in for those of
        // another.
        std::vector<qi::message_record> records;
        std::string missing;
        // Each class adds at most one complaint: it is absent, or it lacks numbers from the ranges
        // of its kind. Two complaints read like "class A missing; class B lacks messages 4 9".
        if (!file.table(code.c_str(), records))
            missing = "class " + code + " missing";
        else if (std::vector<int32_t> numbers =
                     common ? missing_numbers(records, qf::common_messages)
                            : missing_numbers(records, qf::role_messages);
                 !numbers.empty())
            missing = "class " + code + " lacks messages " + listed(numbers);
        if (!missing.empty())
            report += (report.empty() ? "" : "; ") + missing;
    }
    return report;
}
