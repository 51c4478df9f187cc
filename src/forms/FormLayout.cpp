/*
 * Turns a board form's JSON layout into a FormLayout through a JsonReader. The reader keeps only
 * the first problem, with its path, and lets parsing run to the end. LoadFormLayout reads the
 * board's embedded file, puts the file name in any error and refuses a layout whose board number
 * differs from the board it was asked for. LayoutProblem then matches the layout's flag, header
 * and choice rows against the board's flag fields, headers and choices by name.
 * EnsurePictureResources runs before each resource lookup, because the ":/" paths are not visible
 * until it does.
 */
#include "forms/FormLayout.h"

#include <fmt/format.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "config/Version.h"
#include "forms/CardPicture.h"

namespace brenvale {
namespace {

// Reads the layout's values; the first value that is missing or of the wrong kind is
// remembered with where it was expected, and every later read gives an empty value.
class JsonReader {
 public:
  // ok is meaningful only after every read, because a failing read still returns a value, often
  // empty or zero, so the caller keeps building the layout.
  bool ok() const { return error_.isEmpty(); }
  const QString& error() const { return error_; }

  // A missing key reads as Undefined, and the message joins the path and the key, so a flag row
  // without its box reports "flags[<field>].box is missing".
  QJsonValue Value(const QJsonObject& object, const QString& key, const QString& where) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) Fail(where + "." + key + " is missing");
    return value;
  }
  QString Text(const QJsonObject& object, const QString& key, const QString& where) {
    const QJsonValue value = Value(object, key, where);
    if (!value.isString()) Fail(where + "." + key + " must be a text");
    return value.toString();
  }
  int Number(const QJsonObject& object, const QString& key, const QString& where) {
    const QJsonValue value = Value(object, key, where);
    if (!value.isDouble()) Fail(where + "." + key + " must be a number");
    return value.toInt();
  }
  QJsonObject Object(const QJsonValue& value, const QString& where) {
    if (!value.isObject()) Fail(where + " must be an object");
    return value.toObject();
  }
  QJsonArray Array(const QJsonObject& object, const QString& key, const QString& where,
                   bool optional = false) {
    // An absent optional list reads as empty without an error. An optional list that is present
    // but is not a list still fails.
    if (optional && !object.contains(key)) return {};
    const QJsonValue value = Value(object, key, where);
    if (!value.isArray()) Fail(where + "." + key + " must be a list");
    return value.toArray();
  }
  // [x, y, width, height], or [width, height] for a size.
  std::vector<int> Numbers(const QJsonValue& value, qsizetype count, const QString& where) {
    std::vector<int> numbers;
    const QJsonArray array = value.toArray();
    // On a wrong kind or a wrong count, the reader returns count zeros so callers can still index
    // n[0] to n[count-1]. For example, a rect with three numbers fails and reads as (0, 0, 0, 0).
    if (!value.isArray() || array.size() != count) {
      Fail(where + " must be a list of " + QString::number(count) + " numbers");
      return std::vector<int>(static_cast<std::size_t>(count), 0);
    }
    for (const QJsonValue& item : array) {
      // A non-number item is still pushed, as toInt's result, so the vector keeps its count of
      // values.
      if (!item.isDouble()) Fail(where + " must hold numbers only");
      numbers.push_back(item.toInt());
    }
    return numbers;
  }
  QRect Rect(const QJsonValue& value, const QString& where) {
    const std::vector<int> n = Numbers(value, 4, where);
    return {n[0], n[1], n[2], n[3]};
  }
  PlacedWidget Placed(const QJsonObject& row, const QString& key, const QString& where) {
    // The widget's entry must be an object with an object name and a four-number rect, and its
    // errors carry the nested path, such as where + ".label.rect".
    const QJsonObject object = Object(Value(row, key, where), where + "." + key);
    return {Text(object, "object", where + "." + key),
            Rect(object.value("rect"), where + "." + key + ".rect")};
  }
  Highlight ReadHighlight(const QJsonObject& row, const QString& where) {
    // The shape and the pen come from the row itself and the rectangle from the row's "highlight"
    // list. The pen starts as Solid and stays Solid when its name is unknown, and that case
    // records an error.
    Highlight highlight{Text(row, "shape", where), Rect(row.value("highlight"), where), {}};
    const QString pen = Text(row, "pen", where);
    if (pen == "solid") {
      highlight.pen = HighlightPen::Solid;
    } else if (pen == "dotted") {
      highlight.pen = HighlightPen::Dotted;
    } else if (pen == "lime") {
      highlight.pen = HighlightPen::Lime;
    } else {
      Fail(where + ".pen must be \"solid\", \"dotted\" or \"lime\"");
    }
    return highlight;
  }

 private:
  void Fail(const QString& message) {
    // Only the first failure is kept, so the reported message points at the earliest bad value in
    // read order.
    if (error_.isEmpty()) error_ = message;
  }
  QString error_;
};

// The lists are read in a fixed order: images, flags, headers, then choices. That order also
// decides which error is reported when several are bad. Only images and choices may be absent.
void ReadRows(JsonReader& in, const QJsonObject& root, FormLayout& layout) {
  for (const QJsonValue& value : in.Array(root, "images", "layout", true)) {
    const QJsonObject row = in.Object(value, "images[]");
    layout.images.push_back(
        {{in.Text(row, "object", "images[]"), in.Rect(row.value("rect"), "images[].rect")},
         in.Text(row, "picture", "images[]")});
  }
  for (const QJsonValue& value : in.Array(root, "flags", "layout")) {
    const QJsonObject row = in.Object(value, "flags[]");
    // The path is built from the raw "field" value before it is checked, so a row that lacks its
    // field reports under "flags[]".
    const QString where = "flags[" + row.value("field").toString() + "]";
    layout.flags.push_back({in.Text(row, "field", where).toStdString(),
                            {in.Text(row, "box", where), in.Rect(row.value("rect"), where)},
                            in.ReadHighlight(row, where)});
  }
  for (const QJsonValue& value : in.Array(root, "headers", "layout")) {
    const QJsonObject row = in.Object(value, "headers[]");
    // Header paths use "cardField" in the same way, so a header row without it reports under
    // "headers[]".
    const QString where = "headers[" + row.value("cardField").toString() + "]";
    layout.headers.push_back({in.Text(row, "cardField", where).toStdString(),
                              in.Placed(row, "label", where), in.Placed(row, "combo", where),
                              in.Placed(row, "image", where), in.Placed(row, "prefixLabel", where),
                              in.Placed(row, "prefix", where), in.ReadHighlight(row, where)});
  }
  for (const QJsonValue& value : in.Array(root, "choices", "layout", true)) {
    const QJsonObject row = in.Object(value, "choices[]");
    const QString where = "choices[" + row.value("field").toString() + "]";
    ChoiceRow choice{in.Text(row, "field", where).toStdString(),
                     in.Placed(row, "label", where),
                     in.Placed(row, "combo", where),
                     {}};
    // Each entry's "entry" number keys its highlight. A repeated number replaces the earlier
    // highlight.
    for (const QJsonValue& shape : in.Array(row, "shapes", where, true)) {
      const QJsonObject entry = in.Object(shape, where + ".shapes[]");
      choice.entryHighlights[in.Number(entry, "entry", where + ".shapes[]")] =
          in.ReadHighlight(entry, where + ".shapes[]");
    }
    layout.choices.push_back(std::move(choice));
  }
}

// The first name of the layout's rows that the board lacks, then the first of the board's
// that no row binds, each in its message; empty when both lists hold the same names.
using NameMessage = fmt::format_string<const std::string&>;
// The search runs in both directions with a linear scan, and duplicates are not treated as a
// mismatch. For example, rows {A, B} against board {A, C} reports the unknown B, and the unbound C
// is never reached.
std::string Mismatch(const std::vector<std::string>& rows, const std::vector<std::string>& board,
                     NameMessage unknown, NameMessage unbound) {
  auto lacks = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) == names.end();
  };
  for (const std::string& name : rows) {
    if (lacks(board, name)) return fmt::format(unknown, name);
  }
  for (const std::string& name : board) {
    if (lacks(rows, name)) return fmt::format(unbound, name);
  }
  return {};
}

}  // namespace

std::optional<FormLayout> ParseFormLayout(const QByteArray& json, QString* error) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  // A syntax error fails here, and so does valid JSON that is not an object, such as an array.
  if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
    if (error) *error = "not a JSON object: " + parseError.errorString();
    return std::nullopt;
  }
  JsonReader in;
  const QJsonObject root = document.object();
  FormLayout layout;
  // The number is cast straight to BoardId. LoadFormLayout later compares it with the board that
  // was requested.
  layout.board = static_cast<BoardId>(in.Number(root, "board", "layout"));
  // The caption names the board and the program's version: "<board> V1.0.0".
  layout.caption = in.Text(root, "caption", "layout") + " V" + kVersion;
  const std::vector<int> size = in.Numbers(root.value("clientSize"), 2, "layout.clientSize");
  layout.clientSize = {size[0], size[1]};
  layout.boardLabel = in.Text(root, "boardLabel", "layout");
  const QString changeBoard = in.Text(root, "changeBoardButton", "layout");
  // Any other text, including one that failed to read, sets the flag to false.
  layout.changeBoardNeedsOtherBoards = changeBoard == "withOtherBoards";
  const QJsonObject picture = in.Object(in.Value(root, "picture", "layout"), "layout.picture");
  layout.picture = in.Text(picture, "name", "layout.picture");
  const std::vector<int> origin = in.Numbers(picture.value("origin"), 2, "picture.origin");
  layout.pictureOrigin = {origin[0], origin[1]};
  const QJsonObject widgets = in.Object(in.Value(root, "widgets", "layout"), "layout.widgets");
  // Every key of "widgets" becomes a rectangle under its object name. A value that is not four
  // numbers fails with the path "widgets.<name>".
  for (auto it = widgets.begin(); it != widgets.end(); ++it) {
    layout.widgets[it.key()] = in.Rect(it.value(), "widgets." + it.key());
  }
  ReadRows(in, root, layout);
  // Tab order names are taken with toString and no type check, so a non-text entry becomes an
  // empty name.
  for (const QJsonValue& name : in.Array(root, "tabOrder", "layout")) {
    layout.tabOrder.push_back(name.toString());
  }
  // The reader's error is checked only after everything has been read, so a layout with several
  // faults reports the first one.
  if (!in.ok()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  return layout;
}

namespace {
// The form of the board in the folder named after it (boards/<name>/form.json).
QString FormLayoutPath(const BoardInfo& info) {
  // The board's name is lower-cased for the folder, so a board named "Kestrin" reads
  // ":/boards/kestrin/form.json".
  return ":/boards/" + QString::fromLatin1(info.name).toLower() + "/form.json";
}
}  // namespace

bool CarriesFormLayout(const BoardInfo& info) {
  // The embedded resources must be registered first, or QFile::exists finds no ":/" path and the
  // board looks as if it had no layout.
  EnsurePictureResources();
  return QFile::exists(FormLayoutPath(info));
}

std::optional<FormLayout> LoadFormLayout(const BoardInfo& info, QString* error) {
  EnsurePictureResources();
  QFile file(FormLayoutPath(info));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.fileName() + ": the program carries no such form";
    return std::nullopt;
  }
  std::optional<FormLayout> layout = ParseFormLayout(file.readAll(), error);
  // A well-formed layout of another board is refused, so a misplaced file cannot configure the
  // wrong form.
  if (layout && layout->board != info.id) {
    if (error) *error = file.fileName() + ": the layout of another board";
    return std::nullopt;
  }
  // A parse error gets the file name prefixed only here, because ParseFormLayout knows no file.
  if (!layout && error) *error = file.fileName() + ": " + *error;
  return layout;
}

std::string LayoutProblem(const FormLayout& layout, const Board& board) {
  std::vector<std::string> rowFlags, boardFlags, rowHeaders, boardHeaders, rowChoices, boardChoices;
  for (const FlagRow& row : layout.flags) rowFlags.push_back(row.field);
  // Only settings fields of type Flag need a check box. Fields of other types are not compared.
  for (const FieldValue& field : board.Settings().Fields()) {
    if (field.type == FieldType::Flag) boardFlags.push_back(field.name);
  }
  for (const HeaderRow& row : layout.headers) rowHeaders.push_back(row.cardField);
  for (const HeaderChoice& header : board.Headers()) boardHeaders.push_back(header.cardField);
  for (const ChoiceRow& row : layout.choices) rowChoices.push_back(row.field);
  for (const ChoiceList& choice : board.Choices()) boardChoices.push_back(choice.field);
  // The checks run over flags, then headers, then choices, and stop at the first mismatch, so the
  // result names at most one field.
  std::string problem =
      Mismatch(rowFlags, boardFlags, "no flag {} to bind", "no check box for the flag {}");
  if (problem.empty()) {
    problem = Mismatch(rowHeaders, boardHeaders, "no header with the card field {}",
                       "no combo box for the header of {}");
  }
  if (problem.empty()) {
    problem = Mismatch(rowChoices, boardChoices, "no choice {}", "no combo box for the choice {}");
  }
  return problem;
}

}  // namespace brenvale
