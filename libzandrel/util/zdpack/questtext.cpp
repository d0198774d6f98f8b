// The quest text file "quest.dat" from its sources. A source holds classes ("@class <code>",
// a role's file code or "-" for the messages every role shares), each holding numbered
// messages ("@message <number> lines|window") followed by their text lines; lines beginning
// with '#' are comments. Blank lines at the end of a message are dropped, the others kept:
// in a window message a blank line ends a paragraph.
#include "zdpack.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "quest_format.h"
#include "xcrypt.h"

namespace {

namespace qf = quest_format;

// One message as read, its lines still plain; append_table scrambles them when the file is built.
struct quest_message {
    int32_t number = 0;
    char delivery = qf::delivery_window;
    std::vector<std::string> lines;
    std::string where;  // "<file>:<line>" of its header, for the diagnostics
};

struct quest_class {
    std::string code;
    std::vector<quest_message> messages;
};

// Reads one source into the class list it is given. The readers of all sources share that list, so
// the tests for duplicates and for the class limit span the sources, while the line count and the
// two state flags start afresh with each one.
class source_reader {
public:
    source_reader(std::vector<quest_class> &classes, const std::string &file)
        : classes_(classes), file_(file)
    {}

    void read(const std::string &text)
    {
        for (const std::string &line : text_lines(text)) {
            line_number_++;
            take(line);
        }
        // No directive follows the last message, so it is closed here; otherwise its trailing
        // blank lines would stay and an empty message would pass.
        finish_message();
    }

private:
    // Valid only while in_message_ is set. The reference is fetched anew for each use, because
    // adding a class or a message can move the elements of the vectors.
    quest_message &message() { return classes_.back().messages.back(); }

    [[noreturn]] void fail(const std::string &what) const
    {
        throw zdpack_error(here() + ": " + what);
    }
    std::string here() const { return file_ + ":" + std::to_string(line_number_); }

    void take(std::string_view line)
    {
        // Comments are tested first and directives second, so no text line can begin with '#' or
        // '@', and a comment inside a message leaves no blank line behind.
        if (!line.empty() && line.front() == '#')
            return;
        if (!line.empty() && line.front() == '@')
            return directive(line.substr(1));
        if (!in_message_) {
            // Blank lines outside a message are mere layout; other text there has no message to
            // belong to.
            if (line.find_first_not_of(" \t") == std::string_view::npos)
                return;
            fail("text outside a message");
        }
        if (line.size() > qf::max_line)
            fail("line longer than " + std::to_string(qf::max_line) + " characters");
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be
        // refused as control characters.
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                fail("control character in a text line");
        message().lines.emplace_back(line);
    }

    std::vector<std::string_view> words_of(std::string_view text) const
    {
        std::vector<std::string_view> words;
        for (size_t at = text.find_first_not_of(" \t"); at != std::string_view::npos;
             at = text.find_first_not_of(" \t", at)) {
            // When the word runs to the end of the text, find_first_of gives npos and min turns it
            // into the length. "message 12 lines" gives three words, which are views into the
            // caller's text.
            size_t end = std::min(text.find_first_of(" \t", at), text.size());
            words.push_back(text.substr(at, end - at));
            at = end;
        }
        return words;
    }

    void directive(std::string_view text)
    {
        std::vector<std::string_view> words = words_of(text);
        std::string_view name = words.empty() ? "" : words[0];
        // A directive ends the open message even if it turns out to be faulty itself, so an empty
        // message is reported ahead of the bad directive after it.
        finish_message();
        if (name == "class" && words.size() == 2)
            return start_class(std::string(words[1]));
        if (name == "message" && words.size() == 3)
            return start_message(words[1], words[2]);
        if (name == "class" || name == "message")
            fail(std::string("@").append(name) + " expects " +
                 (name == "class" ? "a class code" : "a number and lines or window"));
        fail("unknown directive @" + std::string(name));
    }

    void start_class(const std::string &code)
    {
        if (code.size() > qf::class_id_size)
            fail("class code \"" + code + "\" is longer than 3 characters");
        // Covers the classes of earlier sources too, so a class cannot be continued in a second
        // source.
        for (const quest_class &c : classes_)
            if (c.code == code)
                fail("class " + code + " given twice");
        if (classes_.size() == qf::max_classes)
            fail("more than " + std::to_string(qf::max_classes) + " classes");
        classes_.push_back({code, {}});
        in_class_ = true;
    }

    void start_message(std::string_view number_text, std::string_view delivery)
    {
        // The flag belongs to this source: a @message before its first @class fails even though an
        // earlier source may have left classes in the list.
        if (!in_class_)
            fail("message outside a class");
        int32_t number = 0;
        auto [end, ec] = std::from_chars(number_text.data(),
                                         number_text.data() + number_text.size(), number);
        // The whole word must be a positive number: "12x" stops short of the end, a value too
        // large for int32_t sets ec, and "0" or "-3" fails the last test.
        if (ec != std::errc() || end != number_text.data() + number_text.size() || number <= 0)
            fail("bad message number \"" + std::string(number_text) + "\"");
        if (delivery != "lines" && delivery != "window")
            fail("unknown delivery \"" + std::string(delivery) + "\" (lines or window)");
        quest_class &current = classes_.back();
        // Only the current class is searched, so the same number may occur in different classes.
        for (const quest_message &m : current.messages)
            if (m.number == number)
                fail("message " + std::to_string(number) + " given twice in class " +
                     current.code + " (first at " + m.where + ")");
        current.messages.push_back(
            {number, delivery == "lines" ? qf::delivery_lines : qf::delivery_window, {}, here()});
        in_message_ = true;
    }

    void finish_message()
    {
        if (!in_message_)
            return;
        quest_message &m = message();
        while (!m.lines.empty() && m.lines.back().find_first_not_of(" \t") == std::string::npos)
            m.lines.pop_back();
        // Names the message's own header line, since the reader already stands at the next
        // directive or at the end of the source.
        if (m.lines.empty())
            throw zdpack_error(m.where + ": message " + std::to_string(m.number) +
                               " has no text");
        in_message_ = false;
    }

    std::vector<quest_class> &classes_;
    const std::string &file_;
    int line_number_ = 0;
    // The class and message being read are always the last ones: each source names its
    // classes itself.
    bool in_class_ = false;
    bool in_message_ = false;
};

void put_int32(std::string &out, size_t at, int64_t value)
{
    // The value comes in 64 bits so that a size beyond INT32_MAX arrives intact and is refused
    // instead of wrapping.
    if (value > INT32_MAX)
        throw zdpack_error("the quest text file would exceed 2 GiB");
    // The lowest byte goes first, whatever the machine's own order: 258 is stored as 2, then 1,
    // then zeros. The bytes written to must already exist in out.
    auto v = static_cast<uint32_t>(value);
    for (size_t i = 0; i < qf::int_size; i++)
        out[at + i] = static_cast<char>(v >> (8 * i) & 0xff);
}

// The table of one class at the end of out, its texts following it.
void append_table(std::string &out, const quest_class &c)
{
    size_t table = out.size();
    // Room for all records is made before the first text, so the texts can be appended behind them
    // and each record filled in once the place and size of its text are known. Places are kept as
    // indexes because the growing string may move.
    out.append(qf::int_size + c.messages.size() * qf::record_size, '\0');
    put_int32(out, table, static_cast<int64_t>(c.messages.size()));
    for (size_t i = 0; i < c.messages.size(); i++) {
        const quest_message &m = c.messages[i];
        size_t record = table + qf::int_size + i * qf::record_size;
        size_t text = out.size();
        for (const std::string &line : m.lines) {
            std::string stored(line.size(), '\0');
            xcrypt(line.c_str(), stored.data());
            out += stored + "\n";
        }
        put_int32(out, record + qf::record_msgnum, m.number);
        out[record + qf::record_delivery] = m.delivery;
        // The offset counts from the start of the file, not of the table. The size includes the
        // '\n' of each line, so lines of 2 and 3 characters give 7.
        put_int32(out, record + qf::record_offset, static_cast<int64_t>(text));
        put_int32(out, record + qf::record_text_size, static_cast<int64_t>(out.size() - text));
    }
}

}  // namespace

std::string build_quest_text(const std::vector<quest_source> &sources)
{
    std::vector<quest_class> classes;
    for (const quest_source &source : sources)
        source_reader(classes, source.name).read(source.text);
    if (classes.empty())
        throw zdpack_error("no quest text classes");

    const size_t n = classes.size();
    // The head holds the class count, then all class codes, then the offsets of all tables. The
    // zero bytes it starts with pad a code shorter than class_id_size.
    std::string out(qf::int_size + n * (qf::class_id_size + qf::int_size), '\0');
    put_int32(out, 0, static_cast<int64_t>(n));
    for (size_t i = 0; i < n; i++) {
        out.replace(qf::int_size + i * qf::class_id_size, classes[i].code.size(),
                    classes[i].code);
        // The current size is where the next table will begin, so this must come before
        // append_table makes the string grow.
        put_int32(out, qf::int_size + n * qf::class_id_size + i * qf::int_size,
                  static_cast<int64_t>(out.size()));
        append_table(out, classes[i]);
    }
    return out;
}
