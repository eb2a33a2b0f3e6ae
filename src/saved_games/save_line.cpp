/*
 * Turns a save record into one windows-1251 line and reads such bytes back into a record. Writing
 * converts each text to windows-1251 and wraps it in quotes, and writes each flag as a bare marker
 * word. Reading walks the bytes with FieldReader, taking one field per entry of SavePositions. It
 * decides from the position and the quoting whether a field is a flag or a text, then converts
 * texts back to UTF-8. FieldReader keeps only a cursor, so callers must alternate nextField and
 * field in order.
 */
#include "saved_games/save_line.h"

#include "saved_games/windows_1251.h"

namespace saved_games {
namespace {

constexpr std::string_view TrueText = "#TRUE#";
constexpr std::string_view FalseText = "#FALSE#";
constexpr std::string_view LineEnd = "\r\n";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool endsField(char c) { return c == ',' || c == '\r' || c == '\n'; }

/// A field as it stands in the file, before its text is decoded.
struct Field {
    std::string_view text;
    // Set only for a field that began with a double quote, so a quoted "#TRUE#" is kept apart from
    // the bare marker.
    bool quoted;
};

/// Walks the fields of a save file's bytes.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    /// Reads the field that starts here; nothing when it is malformed.
    std::optional<Field> field()
    {
        skipBlanks();
        if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
            const std::size_t close = bytes_.find('"', pos_ + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            const Field quoted{bytes_.substr(pos_ + 1, close - pos_ - 1), true};
            pos_ = close + 1;
            // Blanks after the closing quote are skipped, so pos_ rests on the comma or line end
            // that nextField steps over.
            skipBlanks();
            if (pos_ < bytes_.size() && !endsField(bytes_[pos_]))
                return std::nullopt;
            return quoted;
        }
        const std::size_t start = pos_;
        // An unquoted field stops at a comma, a line end or the end of the bytes, which closes the
        // last field.
        while (pos_ < bytes_.size() && !endsField(bytes_[pos_])) {
            if (bytes_[pos_] == '"')
                return std::nullopt;
            ++pos_;
        }
        std::size_t end = pos_;
        // Trailing blanks are trimmed here; leading ones were skipped already, so "  5 ," reads as
        // "5".
        while (end > start && isBlank(bytes_[end - 1]))
            --end;
        return Field{bytes_.substr(start, end - start), false};
    }

    /// Whether only blanks and line ends are left, so no further field.
    bool atEnd() const
    {
        // Only scans and never moves pos_, so a later field() still starts from the same place.
        for (std::size_t i = pos_; i < bytes_.size(); ++i)
            if (!isBlank(bytes_[i]) && bytes_[i] != '\r' && bytes_[i] != '\n')
                return false;
        return true;
    }

    /// Moves past the comma or line end after a field.
    void nextField()
    {
        // Steps over one separator byte; a CR followed by an LF is taken as a single line end, so
        // CR LF, LF and CR each count as one break.
        if (pos_ < bytes_.size() && bytes_[pos_++] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n')
            ++pos_;
    }

private:
    void skipBlanks()
    {
        while (pos_ < bytes_.size() && isBlank(bytes_[pos_]))
            ++pos_;
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::string> FormatSaveLine(const SaveRecord& record)
{
    std::string line;
    line.reserve(1024);
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0)
            line += ',';
        if (const bool* flag = std::get_if<bool>(&record[i])) {
            // Flags are written bare and texts quoted; that difference is what lets ParseSaveLine
            // tell a flag from a text that equals a marker.
            line += *flag ? TrueText : FalseText;
            continue;
        }
        const std::optional<std::string> text = Utf8ToWindows1251(std::get<std::string>(record[i]));
        // On reading, a quote inside a text would close the field early, so such a record is
        // refused rather than written.
        if (!text || text->find('"') != std::string::npos)
            return std::nullopt;
        line += '"';
        line += *text;
        line += '"';
    }
    line += LineEnd;
    return line;
}

std::optional<SaveRecord> ParseSaveLine(std::string_view bytes)
{
    SaveRecord record;
    FieldReader reader(bytes);
    // The loop runs exactly once per position, and bytes after the last field are never examined.
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0)
            reader.nextField();
        // An empty field in the middle is still read as an empty text; only running out of bytes
        // fails.
        if (reader.atEnd())
            return std::nullopt;
        const std::optional<Field> field = reader.field();
        if (!field)
            return std::nullopt;
        // Caption positions never become flags, so a label whose text is "#TRUE#" stays a text.
        if (SavePositions[i].block != Block::Caption && !field->quoted &&
            (field->text == TrueText || field->text == FalseText)) {
            record[i] = field->text == TrueText;
            continue;
        }
        std::optional<std::string> text = Windows1251ToUtf8(field->text);
        if (!text)
            return std::nullopt;
        record[i] = std::move(*text);
    }
    return record;
}

}  // namespace saved_games
