// The board forms' data files: each embedded layout fits its board and names only widgets the
// form has and pictures the program carries, and a layout that does not fit, or is not a layout,
// is refused with the reason.
#include "forms/FormLayout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSvgRenderer>

#include "forms/BoardForm.h"
#include "forms/CardPicture.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

namespace {

QJsonObject OrvelLayout() {
  EnsurePictureResources();
  QFile file(":/boards/orvel/form.json");
  if (!file.open(QIODevice::ReadOnly)) qFatal("no Orvel layout");
  return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray Json(const QJsonObject& object) { return QJsonDocument(object).toJson(); }

// The Orvel layout with one row of a list changed (or removed, for an empty row).
QJsonObject WithRow(QJsonObject layout, const QString& list, int index, const QJsonObject& row) {
  QJsonArray rows = layout.value(list).toArray();
  if (row.isEmpty()) {
    rows.removeAt(index);
  } else {
    rows[index] = row;
  }
  layout[list] = rows;
  return layout;
}

QJsonObject FirstFlagWith(const QString& key, const QJsonValue& value) {
  QJsonObject row = OrvelLayout().value("flags").toArray().first().toObject();
  row[key] = value;
  return row;
}

}  // namespace

class FormLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void everyBoardsLayoutFitsItsBoardAndForm() {
    FreshFolder folder;
    const BoardOffer offer({kVardon, kTamsel, kOrvel, kKestrin});
    for (const BoardInfo* info : DefinedBoards()) {
      QString error;
      const std::optional<FormLayout> layout = LoadFormLayout(*info, &error);
      QVERIFY2(layout, qPrintable(error));
      QCOMPARE(LayoutProblem(*layout, *MakeBoard(info->id)), std::string());
      QWidget owner;
      const BoardForm* form = CreateBoardForm(info->id, offer, &owner, &error);
      QVERIFY2(form, qPrintable(error));
      // A name the form does not know would silently leave a widget where the .ui put it, or
      // out of the tab order.
      for (const auto& [name, rect] : layout->widgets) {
        QVERIFY2(Child<QWidget>(*form, name).geometry() == rect, qPrintable(name));
      }
      for (const QString& name : layout->tabOrder) {
        QVERIFY2(form->findChild<QWidget*>(name), qPrintable(info->name + (": " + name)));
      }
      QVERIFY(folder.host.messages.empty());
    }
  }

  // The pictures come from the board folders and resources/pictures, found by name: one that a
  // form or the selector names and the program lacks would leave its place empty, unannounced.
  void everyPictureABoardNamesIsCarried() {
    for (const BoardInfo* info : DefinedBoards()) {
      QString error;
      const std::optional<FormLayout> layout = LoadFormLayout(*info, &error);
      QVERIFY2(layout, qPrintable(error));
      QStringList names{layout->picture};
      for (const PanelImage& image : layout->images) names << image.picture;
      const BoardCatalogueRow* row = FindCatalogueRow(info->id);
      QVERIFY(row);
      names << QString::fromLatin1(row->picture);
      for (const QString& name : names) {
        QVERIFY2(QSvgRenderer(PicturePath(name)).isValid(), qPrintable(info->name + (": " + name)));
      }
    }
  }

  void aLayoutThatDoesNotFitItsBoardIsRefused_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem");
    QJsonObject unknownCard = OrvelLayout().value("headers").toArray().first().toObject();
    unknownCard["cardField"] = "Gpio1Card";
    QTest::newRow("a flag without a box")
        << Json(WithRow(OrvelLayout(), "flags", 0, {})) << "no check box for the flag OSC";
    QTest::newRow("a box without a flag")
        << Json(WithRow(OrvelLayout(), "flags", 0, FirstFlagWith("field", "HPS")))
        << "no flag HPS to bind";
    QTest::newRow("a header the board lacks")
        << Json(WithRow(OrvelLayout(), "headers", 0, unknownCard))
        << "no header with the card field Gpio1Card";
    QTest::newRow("a header without a combo box") << Json(WithRow(OrvelLayout(), "headers", 0, {}))
                                                  << "no combo box for the header of Gpio0Card";
  }

  void aLayoutThatDoesNotFitItsBoardIsRefused() {
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    QString error;
    const std::optional<FormLayout> layout = ParseFormLayout(json, &error);
    QVERIFY2(layout, qPrintable(error));
    QCOMPARE(QString::fromStdString(LayoutProblem(*layout, *MakeBoard(kOrvel))), problem);
  }

  void aTextThatIsNotALayoutIsRefusedWithWhere_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    QJsonObject noCaption = OrvelLayout();
    noCaption.remove("caption");
    QTest::newRow("not JSON") << QByteArray("{\"board\": 44,") << "not a JSON object";
    QTest::newRow("a missing key") << Json(noCaption) << "layout.caption is missing";
    QTest::newRow("a short rectangle")
        << Json(WithRow(OrvelLayout(), "flags", 0, FirstFlagWith("rect", QJsonArray{1, 2, 3})))
        << "flags[OSC] must be a list of 4 numbers";
    QTest::newRow("an unknown pen")
        << Json(WithRow(OrvelLayout(), "flags", 0, FirstFlagWith("pen", "dashed")))
        << "flags[OSC].pen must be \"solid\", \"dotted\" or \"lime\"";
  }

  void aTextThatIsNotALayoutIsRefusedWithWhere() {
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QString why;
    QVERIFY(!ParseFormLayout(json, &why));
    QVERIFY2(why.startsWith(error), qPrintable(why));
  }
};

QTEST_MAIN(FormLayoutTest)
#include "FormLayout_test.moc"
