/*
 * Turns a board's settings into a TOML settings text and reads such a text back into a board.
 * ComposeSettingsText writes the format, the board's name and board-file hash, and then the
 * project, peripherals, headers and choices by their names. Any field not told that way goes into
 * [fields], as a number, a string or a list of bytes. ApplySettingsText and ImportSettingsText
 * parse the text, check its format, and pass it to ApplyTable, which checks the board name and
 * hash and runs an Application on a clone of the board. The caller's board is decoded from the
 * clone's record only when no problem was added and the clone's block passes the board's own
 * check, so a refused text leaves the board as it was.
 */
#include "project/SettingsText.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "boards/BoardData.h"
#include "boards/BoardRegistry.h"
#include "boards/FlagNames.h"
#include "data/DataTable.h"
#include "daughter/CardCatalogue.h"
#include "model/Suggestions.h"
#include "platform/AsciiText.h"

namespace brenvale {
namespace {

// The board-file value is this prefix followed by 64 hexadecimal digits; ComposeSettingsText
// writes it and BoardFileChanged refuses any other shape.
constexpr const char* kHashPrefix = "sha256:";
// The label that stands for card 0, both when writing a header's card and when looking a label up
// among the offered cards.
constexpr const char* kNoCard = "none";

// The length of the UTF-8 sequence that starts at the byte, or 0 when none does.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  // The caller must pass an index inside the text. Leads 0xc0 and 0xc1 are refused here because
  // they could only start overlong two-byte forms.
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  uint32_t code = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as no sequence.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xc0) != 0x80) return 0;
    code = code << 6 | (next & 0x3f);
  }
  // Checks for overlong forms, surrogates and code points past 0x10FFFF. For example, E0 80 80
  // decodes to 0, which is below 0x800, so it is overlong; ED A0 80 decodes to 0xD800, a
  // surrogate. Both give 0.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return overlong || surrogate || code > 0x10ffff ? 0 : length;
}

// A TOML basic string. UTF-8 is kept as it is; a control byte is escaped, and so is a byte
// that begins no UTF-8 sequence (as the character of its number), TOML strings being UTF-8.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\b':
        out += "\\b";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\f':
        out += "\\f";
        continue;
      case '\r':
        out += "\\r";
        continue;
      default:
        break;
    }
    if (byte >= 0x80) {
      if (const std::size_t length = Utf8Length(text, i)) {
        out += text.substr(i, length);
        i += length - 1;
        continue;
      }
    } else if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    fmt::format_to(std::back_inserter(out), "\\u{:04X}", static_cast<unsigned>(byte));
  }
  return out + "\"";
}

// A key as TOML writes it: bare when it may be, else quoted.
std::string Key(std::string_view name) {
  // Only ASCII letters, digits, '_' and '-' may stay bare. An empty name is quoted, giving "".
  const bool bare = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
  return bare ? std::string(name) : Quoted(name);
}

// The bytes of a text field as the record holds them, terminator and all.
std::string_view FieldBytes(const std::string& record, const FieldValue& field) {
  // The view points into the record, so the record must outlive it.
  return std::string_view(record).substr(field.offset, kTextFieldSize);
}

// Whether a TOML string gives a text field back byte for byte: UTF-8 up to its terminator,
// and nothing but zero bytes after it.
bool FitsString(const std::string& record, const FieldValue& field) {
  // A field fails when it has no zero byte, when any non-zero byte follows its first zero, or when
  // it holds invalid UTF-8. For example, "ab\0x\0…" fails and is told as a byte list instead.
  const std::string_view bytes = FieldBytes(record, field);
  const std::size_t end = bytes.find('\0');
  if (end == std::string_view::npos) return false;
  if (bytes.find_first_not_of('\0', end) != std::string_view::npos) return false;
  for (std::size_t i = 0; i < end; ++i) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) continue;
    const std::size_t length = Utf8Length(bytes, i);
    if (length == 0) return false;
    i += length - 1;
  }
  return true;
}

// A text field's bytes as a list of numbers, up to its last byte that is not zero.
std::string ByteList(const std::string& record, const FieldValue& field) {
  const std::string_view bytes = FieldBytes(record, field);
  // Trailing zeros are dropped because SetBytes fills the rest of the field with zeros. For
  // example, "ab" followed by zeros gives [97, 98], and an all-zero field gives [].
  const std::size_t last = bytes.find_last_not_of('\0');
  std::string list;
  for (std::size_t i = 0; last != std::string_view::npos && i <= last; ++i) {
    list += (list.empty() ? "" : ", ") + std::to_string(static_cast<unsigned char>(bytes[i]));
  }
  return "[" + list + "]";
}

// The BoardId and Size fields form the block's head. They are never written to [fields] and never
// read from it.
bool IsHead(const FieldValue& field) {
  return field.type == FieldType::Int32 &&
         (EqualsIgnoringCase(field.name, "BoardId") || EqualsIgnoringCase(field.name, "Size"));
}

// A field named ProjectName counts only when it is a text field.
bool IsProjectName(const FieldValue& field) {
  return field.type == FieldType::Text && EqualsIgnoringCase(field.name, "ProjectName");
}

bool HasProjectName(const Board& board) {
  const std::optional<FieldValue> field = board.Settings().Field("ProjectName");
  return field && IsProjectName(*field);
}

// The card a header offers under the label (any case), "none" being card 0.
std::optional<CardId> OfferedCardByLabel(const HeaderChoice& header, std::string_view label) {
  // The first offered card whose label matches wins. A card with an empty label never matches.
  for (CardId card : header.offered) {
    const std::string own = card == 0 ? kNoCard : CardLabel(card);
    if (!own.empty() && EqualsIgnoringCase(own, label)) return card;
  }
  return std::nullopt;
}

// The label the text gives a header's card; nothing when the header does not offer it under a
// label of its own, and the card is then kept as a number.
std::optional<std::string> CardLabelOn(const HeaderChoice& header) {
  // The label is kept only when looking it back up finds this same card. If two offered cards
  // share a label, ignoring case, the later one gets no card key, and its card field is then told
  // by number in [fields].
  if (header.card == 0) return kNoCard;
  const std::string label = CardLabel(header.card);
  if (label.empty()) return std::nullopt;
  const std::optional<CardId> found = OfferedCardByLabel(header, label);
  if (!found || *found != header.card) return std::nullopt;
  return label;
}

std::optional<std::size_t> EntryIndex(const ChoiceList& choice, int64_t value) {
  // A stored number outside the entry list gives nothing, and the choice's field is then told as a
  // plain number in [fields].
  if (value < 0 || value >= static_cast<int64_t>(choice.entries.size())) return std::nullopt;
  return static_cast<std::size_t>(value);
}

// "its headers are GPIO, HSMC", or "remove it" when there are none.
std::string NamesOr(const char* what, const std::vector<std::string>& names) {
  if (names.empty()) return "remove it";
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return std::string("its ") + what + " are " + text;
}

std::string DidYouMeanOr(std::string_view name, const std::vector<std::string>& candidates,
                         std::string otherwise) {
  // Only the first of the close names is suggested.
  const std::vector<std::string> close = ClosestNames(name, candidates);
  return close.empty() ? otherwise : "did you mean \"" + close.front() + "\"?";
}

std::string KeyName(const toml::key& key) { return std::string(key.str()); }

// One application of a text to a board: the text's tables read into a copy of the board's
// settings, with the problems in the report and the notes of what the board no longer has.
class Application {
 public:
  // Every change goes to copy_, a clone of the board; the caller's board is never touched here.
  // report_ is the report of the root table and is shared with the header tables.
  Application(DataTable& table, const Board& board, bool fileChanged)
      : table_(table), report_(table.Report()), copy_(board.Clone()), changed_(fileChanged) {}

  // The order matters: a later step overwrites what an earlier one set in the same field. A
  // [fields] entry is read last, so it wins over a [choices] or peripheral entry for the same
  // field.
  void Run() {
    ReadChoices();
    ReadHeaders();
    ReadPeripherals();
    ReadProject();
    ReadFields();
  }
  const Board& Result() const { return *copy_; }
  // Notes are sorted by their (line, column), and the sort is stable, so notes at one position
  // keep their order. The texts are moved out, so a second call returns empty strings.
  std::vector<std::string> Notes() {
    std::stable_sort(notes_.begin(), notes_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> texts;
    for (auto& note : notes_) texts.push_back(std::move(note.second));
    return texts;
  }

 private:
  const std::string& BoardName() const { return copy_->Data().name; }

  // A name the board does not have: left out with a note when the board file has changed
  // since the text was made, a problem when it has not.
  void Unknown(const toml::node* at, const std::string& note, const std::string& problem,
               const std::string& todo) {
    // With the board file changed, an unknown name only becomes a note at its position. Otherwise
    // it is a problem, together with the hint.
    if (changed_) {
      notes_.emplace_back(DataPosition(at), note + "; it was left out");
    } else {
      report_.Add(at, problem, todo);
    }
  }

  void WrongType(const toml::node& value, const std::string& key, const std::string& where,
                 const char* type) {
    report_.Add(&value, "\"" + key + "\" of " + where + " is " + DataTypeName(value) +
                            "; it must be " + type);
  }

  void ReadChoices() {
    const std::optional<DataTable> choices = table_.Subtable("choices", "the [choices] table");
    if (!choices) return;
    const std::vector<ChoiceList> known = copy_->Choices();
    std::vector<std::string> fields;
    for (const ChoiceList& choice : known) fields.push_back(choice.field);
    // Keys match a choice's field ignoring case. The entry is stored as its index in the list,
    // because FindEntry gives that index, or a negative number when the key is not found.
    for (const auto& [key, value] : choices->Table()) {
      const std::string name = KeyName(key);
      const auto choice = std::find_if(known.begin(), known.end(), [&](const ChoiceList& c) {
        return EqualsIgnoringCase(c.field, name);
      });
      if (choice == known.end()) {
        Unknown(&value, "the choice " + name + " is no longer on the board",
                "the " + BoardName() + " board has no choice \"" + name + "\"",
                DidYouMeanOr(name, fields, NamesOr("choices", fields)));
        continue;
      }
      const auto* text = value.as_string();
      if (!text) {
        WrongType(value, name, "the [choices] table", "the key of an entry, in quotes");
        continue;
      }
      const int32_t entry = FindEntry(*choice, text->get());
      if (entry < 0) {
        std::vector<std::string> keys;
        for (const ChoiceEntry& e : choice->entries) keys.push_back(e.key);
        Unknown(&value,
                "the entry \"" + text->get() + "\" of the choice " + choice->field +
                    " is no longer on the board",
                "the choice " + choice->field + " has no entry \"" + text->get() + "\"",
                DidYouMeanOr(text->get(), keys, NamesOr("entries", keys)));
        continue;
      }
      copy_->Settings().SetNumber(choice->field, entry);
    }
  }

  void ReadHeaders() {
    const std::optional<DataTable> headers = table_.Subtable("headers", "the [headers] table");
    if (!headers) return;
    const std::vector<HeaderChoice> known = copy_->Headers();
    std::vector<std::string> names;
    for (const HeaderChoice& header : known) names.push_back(header.name);
    for (const auto& [key, value] : headers->Table()) {
      const std::string name = KeyName(key);
      const auto header = std::find_if(known.begin(), known.end(), [&](const HeaderChoice& h) {
        return EqualsIgnoringCase(h.name, name);
      });
      if (header == known.end()) {
        Unknown(&value, "the header " + name + " is no longer on the board",
                "the " + BoardName() + " board has no header \"" + name + "\"",
                DidYouMeanOr(name, names, NamesOr("headers", names)));
        continue;
      }
      // Each header must be a table. It is read through a DataTable named for the header, which
      // reports into the shared report.
      const auto* table = value.as_table();
      if (!table) {
        WrongType(value, name, "the [headers] table", "a table");
        continue;
      }
      ReadHeader(DataTable(*table, "the header " + header->name, report_), *header);
    }
  }

  void ReadHeader(DataTable table, const HeaderChoice& header) {
    const std::optional<std::string> card = table.Text("card");
    const std::optional<std::string> prefix = table.Text("prefix");
    table.Finish();
    // With no card key the header keeps its card. A card that is not offered stops the header
    // here, leaving the prefix unread.
    if (card) {
      const std::optional<CardId> id = OfferedCardByLabel(header, *card);
      if (!id) {
        std::vector<std::string> labels;
        for (CardId offered : header.offered) {
          labels.push_back(offered == 0 ? kNoCard : CardLabel(offered));
        }
        Unknown(table.Get("card"),
                "the card \"" + *card + "\" is no longer offered on the header " + header.name,
                "the header " + header.name + " offers no card \"" + *card + "\"",
                DidYouMeanOr(*card, labels,
                             "brenvale-cli board show " + ToLowerAscii(BoardName()) +
                                 " lists the cards it offers"));
        return;  // the prefix is the card's
      }
      copy_->Settings().SetNumber(header.cardField, *id);
    }
    // An absent prefix key sets the prefix to "", so a header written without a prefix reads back
    // empty.
    SetText(header.prefixField, prefix.value_or(""), table.Get("prefix"), "a prefix");
  }

  void SetText(const std::string& field, const std::string& text, const toml::node* at,
               const std::string& what) {
    // The text must leave room for the terminator: a text of kTextFieldSize bytes or more is
    // refused, and one byte shorter is kept.
    if (text.find('\0') != std::string::npos) {
      report_.Add(at, what + " cannot hold a zero byte", "remove the \\u0000");
    } else if (text.size() >= kTextFieldSize) {
      report_.Add(at,
                  what + " of " + std::to_string(text.size()) + " bytes is too long; it may have " +
                      std::to_string(kTextFieldSize - 1),
                  "shorten it");
    } else {
      copy_->Settings().SetText(field, text);
    }
  }

  // A text field given byte by byte (0 to 255, at most its width; the rest zero bytes).
  void SetBytes(const FieldValue& field, const toml::array& list) {
    // The item count is checked before any byte is read. The first item that is not a whole number
    // from 0 to 255 stops the field and leaves it unchanged.
    if (list.size() > kTextFieldSize) {
      report_.Add(&list,
                  "the bytes of " + field.name + " are " + std::to_string(list.size()) +
                      "; the field holds " + std::to_string(kTextFieldSize),
                  "shorten the list");
      return;
    }
    std::string bytes(kTextFieldSize, '\0');
    for (std::size_t i = 0; i < list.size(); ++i) {
      const toml::node& item = *list.get(i);
      const auto* number = item.as_integer();
      if (!number || number->get() < 0 || number->get() > 255) {
        report_.Add(&item, "item " + std::to_string(i + 1) + " of the bytes of " + field.name +
                               " is not a byte; it must be a whole number from 0 to 255");
        return;
      }
      bytes[i] = static_cast<char>(number->get());
    }
    // The bytes are spliced into the encoded record, and the whole record is decoded again, so the
    // field gets exactly these bytes even when no zero ends them. For example, [97, 98] gives "ab"
    // followed by zeros. The board's block check in ApplyTable judges the result.
    std::string record = copy_->Settings().Encoded();
    record.replace(field.offset, kTextFieldSize, bytes);
    copy_->Settings().Decode(record);
  }

  void ReadPeripherals() {
    // Without a peripherals key every flag stays as it was. With one, every flag is cleared first,
    // so the list is the whole set turned on and an empty list turns all of them off.
    const toml::array* listed = table_.Array("peripherals");
    if (!listed) return;
    const std::vector<PeripheralData>& peripherals = copy_->Data().peripherals;
    std::vector<std::string> names;
    for (const PeripheralData& peripheral : peripherals) {
      names.push_back(peripheral.name);
      copy_->Settings().SetNumber(peripheral.field, 0);
    }
    for (std::size_t i = 0; i < listed->size(); ++i) {
      const toml::node& item = *listed->get(i);
      const auto* text = item.as_string();
      if (!text) {
        report_.Add(&item, "item " + std::to_string(i + 1) + " of \"peripherals\" is " +
                               DataTypeName(item) + "; it must be a text in quotes");
        continue;
      }
      const std::string& name = text->get();
      const auto peripheral =
          std::find_if(peripherals.begin(), peripherals.end(),
                       [&](const PeripheralData& p) { return EqualsIgnoringCase(p.name, name); });
      if (peripheral == peripherals.end()) {
        Unknown(&item, "the peripheral " + name + " is no longer on the board",
                "the " + BoardName() + " board has no peripheral \"" + name + "\"",
                DidYouMeanOr(name, names, NamesOr("peripherals", names)));
        continue;
      }
      // Listing a name more than once sets the same flag to 1 again.
      copy_->Settings().SetNumber(peripheral->field, 1);
    }
  }

  void ReadProject() {
    if (!HasProjectName(*copy_)) {
      // A board that keeps no project name: the key is unknown, unless the board file changed.
      if (changed_ && table_.Has("project")) {
        notes_.emplace_back(DataPosition(table_.Get("project")),
                            "the board no longer keeps a project name; it was left out");
      }
      return;
    }
    // Unlike a header's prefix, an absent project key leaves the project name as it was.
    if (const std::optional<std::string> project = table_.Text("project")) {
      SetText("ProjectName", *project, table_.Get("project"), "the project name");
    }
  }

  void ReadFields() {
    const std::optional<DataTable> fields = table_.Subtable("fields", "the [fields] table");
    if (!fields) return;
    std::vector<FieldValue> known;
    std::vector<std::string> names;
    for (const FieldValue& field : copy_->Settings().Fields()) {
      // Head and padding fields are not offered, so a key naming one is handled as an unknown
      // name.
      if (IsHead(field) || field.type == FieldType::Padding) continue;
      known.push_back(field);
      names.push_back(field.name);
    }
    for (const auto& [key, value] : fields->Table()) {
      const std::string name = KeyName(key);
      const auto field = std::find_if(known.begin(), known.end(), [&](const FieldValue& f) {
        return EqualsIgnoringCase(f.name, name);
      });
      if (field == known.end()) {
        Unknown(&value, "the settings field " + name + " is no longer on the board",
                "the " + BoardName() + " board has no settings field \"" + name + "\"",
                DidYouMeanOr(name, names, "remove it"));
        continue;
      }
      // A text field takes either a list of bytes or a string, matching the two forms
      // ComposeSettingsText writes.
      if (field->type == FieldType::Text) {
        if (const auto* list = value.as_array()) {
          SetBytes(*field, *list);
        } else if (const auto* text = value.as_string()) {
          SetText(field->name, text->get(), &value, "the text of " + field->name);
        } else {
          WrongType(value, name, "the [fields] table", "a text in quotes or a list of bytes");
        }
        continue;
      }
      const auto* number = value.as_integer();
      if (!number) {
        WrongType(value, name, "the [fields] table", "a whole number");
        continue;
      }
      // Every other field is taken to be a byte. For example, 300 in a byte field is refused as
      // being outside 0 to 255, while an Int32 field takes the full 32-bit range.
      const bool wide = field->type == FieldType::Int32;
      const int64_t min = wide ? std::numeric_limits<int32_t>::min() : 0;
      const int64_t max = wide ? std::numeric_limits<int32_t>::max() : 255;
      if (number->get() < min || number->get() > max) {
        report_.Add(&value, "\"" + name + "\" of the [fields] table is " +
                                std::to_string(number->get()) + "; it must be from " +
                                std::to_string(min) + " to " + std::to_string(max));
        continue;
      }
      copy_->Settings().SetNumber(field->name, static_cast<int32_t>(number->get()));
    }
  }

  DataTable& table_;
  DataReport& report_;
  std::unique_ptr<Board> copy_;
  bool changed_;
  // Each note is kept with its (line, column) from DataPosition, so that Notes can give them in
  // the text's order.
  std::vector<std::pair<std::pair<int, int>, std::string>> notes_;
};

// The text's format: false, with the problem, when this program does not read it.
bool ReadFormat(DataTable& table) {
  // The full int64 range is accepted here so that the checks below can give their own messages. A
  // format below 1 or above kSettingsTextFormat is refused.
  const std::optional<int64_t> format =
      table.Integer("format", std::numeric_limits<int64_t>::min(),
                    std::numeric_limits<int64_t>::max(), Need::Required);
  if (!format) return false;
  const std::string current = std::to_string(kSettingsTextFormat);
  if (*format > kSettingsTextFormat) {
    table.Problem("format",
                  "the settings text is of format " + std::to_string(*format) +
                      ", newer than this program reads (" + current + ")",
                  "use a newer Brenvale, or write the text in format " + current);
    return false;
  }
  if (*format < 1) {
    table.Problem(
        "format",
        "the settings text is of format " + std::to_string(*format) + ", which no Brenvale writes",
        "write format = " + current);
    return false;
  }
  return true;
}

// Whether the board file the text names by its hash is no longer the board's; nothing, with
// the problem, when the text names none in the form it is written in.
std::optional<bool> BoardFileChanged(DataTable& table, const BoardData& board) {
  const std::optional<std::string> hash = table.Text("board-file");
  // A missing board-file key counts as changed, so names the board lacks become notes rather than
  // problems. A key that is present but does not give a text returns nothing, and that stops the
  // application.
  if (!hash) return table.Has("board-file") ? std::nullopt : std::optional<bool>(true);
  const std::string prefix = kHashPrefix;
  // The min keeps substr inside the string when the hash is shorter than the prefix.
  const std::string digits = hash->substr(std::min(hash->size(), prefix.size()));
  const bool hex =
      digits.size() == 64 && std::all_of(digits.begin(), digits.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
      });
  // The prefix must match exactly, while the digits are compared with the board's fileSha256
  // ignoring case.
  if (hash->compare(0, prefix.size(), prefix) != 0 || !hex) {
    table.Problem("board-file",
                  "\"board-file\" of the settings text is \"" + *hash + "\"; it must be \"" +
                      prefix + "\" and 64 hexadecimal digits",
                  "export the settings again, or remove the line");
    return std::nullopt;
  }
  return !EqualsIgnoringCase(digits, board.fileSha256);
}

void SortProblems(DataProblems& problems) {
  // The sort is stable, so problems at the same position stay in the order they were added.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const DataProblem& a, const DataProblem& b) {
                     return std::pair(a.line, a.column) < std::pair(b.line, b.column);
                   });
}

// Applies the parsed text, its format read, to the board.
void ApplyTable(DataTable& table, Board& board, SettingsTextOutcome& outcome) {
  // The count before is used to tell whether this application added any problem.
  const std::size_t before = outcome.problems.size();
  const std::optional<std::string> name = table.Text("board", Need::Required);
  if (!name) return;
  const BoardData& data = board.Data();
  // The board name is matched ignoring case.
  if (!EqualsIgnoringCase(*name, data.name)) {
    table.Problem("board", "the settings are of the board \"" + *name + "\", not of " + data.name,
                  "apply them to the board they name");
    return;
  }
  const std::optional<bool> changed = BoardFileChanged(table, data);
  if (!changed) return;
  Application application(table, board, *changed);
  application.Run();
  table.Finish();
  // Any new problem, from the Application or from Finish, leaves the board untouched.
  if (outcome.problems.size() != before) return;
  // The clone must also pass the board's own check of a loaded block. Its reason refuses the text
  // and is reported at position 0, 0.
  if (const std::string problem = application.Result().LoadedBlockProblem(); !problem.empty()) {
    table.Report().AddAt(0, 0, "the settings would be refused: " + problem,
                         "correct the settings that give it");
    return;
  }
  // This is the only step that changes the caller's board: the clone's whole record is decoded
  // into it.
  board.Settings().Decode(application.Result().Settings().Encoded());
  outcome.notes = application.Notes();
}

}  // namespace

std::string ComposeSettingsText(const Board& board) {
  const BoardData& data = board.Data();
  const BoardSettings& settings = board.Settings();
  const std::string record = settings.Encoded();
  // Names are stored lower-cased so that the [fields] loop skips, ignoring case, every field
  // already told under its own key.
  std::set<std::string, std::less<>> told;  // the fields told before [fields]
  // A text field a TOML string gives back exactly; any other is told as bytes in [fields].
  const auto fitsString = [&](std::string_view name) {
    const std::optional<FieldValue> field = settings.Field(name);
    return field && field->type == FieldType::Text && FitsString(record, *field);
  };

  std::string text =
      "# Brenvale settings of a board: brenvale-cli settings import reads it back.\n"
      "format = " +
      std::to_string(kSettingsTextFormat) + "\nboard = " + Quoted(data.name) +
      "\nboard-file = " + Quoted(kHashPrefix + data.fileSha256) + "\n";
  // A project name that fails FitsString is left out here and written as bytes in [fields].
  if (HasProjectName(board) && fitsString("ProjectName")) {
    text += "project = " + Quoted(settings.ProjectName()) + "\n";
    told.insert(ToLowerAscii("ProjectName"));
  }

  std::string peripherals;
  for (const PeripheralData& peripheral : data.peripherals) {
    const std::optional<FieldValue> flag = settings.Field(peripheral.field);
    // Only flags of 0 or 1 fit the list. A flag of any other value, or a text flag, goes to
    // [fields] with its number. On reading it is first cleared by the peripherals list and then
    // set again from [fields].
    if (!flag || flag->type == FieldType::Text || (flag->number != 0 && flag->number != 1)) {
      continue;  // told in [fields]
    }
    told.insert(ToLowerAscii(peripheral.field));
    if (flag->number == 1)
      peripherals += (peripherals.empty() ? "" : ", ") + Quoted(peripheral.name);
  }
  // The line is always written, even when it is empty, because reading a list clears every flag
  // that is not listed.
  text += "peripherals = [" + peripherals + "]\n";

  for (const HeaderChoice& header : board.Headers()) {
    // Every header gets its own table, even an empty one.
    text += "\n[headers." + Key(header.name) + "]\n";
    if (const std::optional<std::string> label = CardLabelOn(header)) {
      text += "card = " + Quoted(*label) + "\n";
      told.insert(ToLowerAscii(header.cardField));
    }
    // A prefix that does not fit a string is told as bytes in [fields]. An empty prefix writes no
    // key but still counts as told, because an absent prefix reads back as "".
    if (!fitsString(header.prefixField)) continue;
    if (!header.prefix.empty()) text += "prefix = " + Quoted(header.prefix) + "\n";
    told.insert(ToLowerAscii(header.prefixField));
  }

  const std::vector<ChoiceList> choices = board.Choices();
  // The table heading is written only when the board has choices.
  if (!choices.empty()) text += "\n[choices]\n";
  for (const ChoiceList& choice : choices) {
    const std::optional<std::size_t> entry = EntryIndex(choice, settings.Number(choice.field));
    // A value outside the entry list is left for [fields].
    if (!entry) continue;
    text += Key(choice.field) + " = " + Quoted(choice.entries[*entry].key) + "\n";
    told.insert(ToLowerAscii(choice.field));
  }

  std::string fields;
  for (const FieldValue& field : settings.Fields()) {
    if (IsHead(field) || field.type == FieldType::Padding || told.count(ToLowerAscii(field.name))) {
      continue;
    }
    // Number fields are written as their number. Text fields are written as a string when
    // FitsString holds, and as a byte list otherwise.
    fields += Key(field.name) + " = " +
              (field.type != FieldType::Text ? std::to_string(field.number)
               : FitsString(record, field)   ? Quoted(field.text)
                                             : ByteList(record, field)) +
              "\n";
  }
  // The [fields] section is written only when some field is left over.
  if (!fields.empty()) text += "\n[fields]\n" + fields;
  return text;
}

SettingsTextOutcome ApplySettingsText(std::string_view text, const std::string& file,
                                      Board& board) {
  SettingsTextOutcome outcome;
  DataReport report(file, &outcome.problems);
  // Parse failures and format problems go into outcome.problems, and the board is then left as it
  // was.
  if (const std::optional<toml::table> root = ParseData(text, report)) {
    DataTable table(*root, "the settings text", report);
    if (ReadFormat(table)) ApplyTable(table, board, outcome);
  }
  SortProblems(outcome.problems);
  // Notes are dropped from a refused outcome, since nothing was applied.
  if (!outcome.ok()) outcome.notes.clear();
  return outcome;
}

SettingsTextImport ImportSettingsText(std::string_view text, const std::string& file) {
  SettingsTextImport import;
  DataReport report(file, &import.outcome.problems);
  const std::optional<toml::table> root = ParseData(text, report);
  if (!root) return import;
  DataTable table(*root, "the settings text", report);
  if (!ReadFormat(table)) return import;
  const std::optional<std::string> name = table.Text("board", Need::Required);
  if (!name) return import;
  std::vector<std::string> names;
  // The board is made fresh from the defined boards by name, ignoring case. If several names
  // match, the last one wins.
  for (const BoardInfo* info : DefinedBoards()) {
    if (EqualsIgnoringCase(info->name, *name)) import.board = MakeBoard(info->id);
    names.push_back(info->name);
  }
  if (!import.board) {
    table.Problem("board", "the board \"" + *name + "\" is not one this program carries",
                  DidYouMeanOr(*name, names, NamesOr("boards", names)));
    return import;
  }
  ApplyTable(table, *import.board, import.outcome);
  SortProblems(import.outcome.problems);
  // On refusal the board is reset, so a failed import returns no board and no notes.
  if (!import.outcome.ok()) {
    import.outcome.notes.clear();
    import.board.reset();
  }
  return import;
}

}  // namespace brenvale
