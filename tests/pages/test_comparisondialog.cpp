#include "document/sociometrictest.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "pages/comparisondialog.h"
#include "tests/testsupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>

namespace
{
// Three subjects; 1 and 3 chose 2 (question 1, positive) in the current
// test, 1 and 2 chose 3 in the other, where Verdi is missing and Gialli new.
void Fill(SociometricTest& test, const QStringList& surnames, const QList<QPair<qint32, qint32>>& choices)
{
    test.subjects.List().SetSize(qint32(surnames.size()), false);
    for (qsizetype i = 0; i < surnames.size(); ++i)
        test.subjects.List().GetSelected(qint32(i)).name.Surname().SetText(surnames[i]);
    for (const auto& [chooser, chosen] : choices)
        test.choices.SetChoices(1, 1, chooser, chosen);
}

struct Dialog
{
    InterfaceLanguage language{InterfaceLanguage::English};
    SociometricTest test;
    QStringList errors;
    Messages::RealBoxesOnExit realBoxes;
    ComparisonDialog form{test, language};

    Dialog()
    {
        Messages::SetErrorBox([this](const QString&, const QString& text) { errors << text; });
        Fill(test, {"Rossi", "Bianchi", "Verdi"}, {{1, 2}, {3, 2}});
        auto other = std::make_unique<SociometricTest>();
        Fill(*other, {"Bianchi", "Gialli", "Rossi"}, {{1, 3}, {3, 1}});
        form.FormShow(std::move(other), QStringLiteral("/tmp/earlier.KalCir"));
        form.show();
    }
};
} // namespace

class TestComparisonDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsTableAndSociogram();
    void copyPrintExport();
};

void TestComparisonDialog::showsTableAndSociogram()
{
    Dialog d;
    QVERIFY(QTest::qWaitForWindowExposed(&d.form));
    QCOMPARE(d.form.windowTitle(), QStringLiteral("Comparison with earlier.KalCir"));
    // Bianchi gained one acceptance (1 -> 2) and Rossi lost his (1 -> 0): as
    // large, but only Rossi's category changed.
    QCOMPARE(d.form.tableGrid->rowCount(), 2);
    QCOMPARE(d.form.tableGrid->item(0, 1)->text(), QStringLiteral("Rossi"));
    QCOMPARE(d.form.tableGrid->item(0, 5)->text(), QStringLiteral("-1"));
    QCOMPARE(d.form.tableGrid->item(1, 1)->text(), QStringLiteral("Bianchi"));
    QVERIFY(d.form.unmatchedLabel->text().contains(QStringLiteral("Only in this test: Verdi")));
    QVERIFY(d.form.unmatchedLabel->text().contains(QStringLiteral("Only in the other test: Gialli")));
    QVERIFY(d.form.schemeLabel->text().startsWith(QStringLiteral("Categories by Frequency.")));

    // Rossi -> Bianchi stayed; Rossi -> nobody else. The rejection sociogram,
    // picked with the keyboard, has no ties at all.
    QCOMPARE(d.form.tiesLabel->text(), QStringLiteral("0 ties appeared, 1 disappeared, 1 stayed"));
    QVERIFY(!d.form.pictureLabel->pixmap().isNull());
    d.form.typeCombo->setFocus();
    QTest::keyClick(d.form.typeCombo, Qt::Key_Down);
    QCOMPARE(d.form.typeCombo->currentIndex(), 1);
    QCOMPARE(d.form.tiesLabel->text(), QStringLiteral("0 ties appeared, 0 disappeared, 0 stayed"));
    QVERIFY(d.errors.isEmpty());
}

void TestComparisonDialog::copyPrintExport()
{
    Dialog d;
    QTest::mouseClick(d.form.copyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), d.form.Comparison().Text());

    QString printed;
    bool picture = false;
    d.form.SetPrintDialog(
        [&](const QTextDocument& document)
        {
            printed = document.toPlainText();
            picture =
                !document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("kc://sociogram.png"))).isNull();
        });
    QTest::mouseClick(d.form.printButton, Qt::LeftButton);
    QVERIFY2(printed.contains(QStringLiteral("Change of category")), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("Only in the other test: Gialli")));
    QVERIFY(picture);

    // The export asks where and how, and writes the table for a spreadsheet.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("comparison.csv"));
    CsvOptionsDialog::Dialogs dialogs;
    dialogs.path = [&] { return path; };
    CsvFormat::Options chosen;
    dialogs.options = [&](CsvOptionsDialog& options)
    {
        options.show();
        QTest::mouseClick(options.separatorSemicolonRadio, Qt::LeftButton, {},
                          QPoint(6, options.separatorSemicolonRadio->height() / 2));
        chosen = options.Options();
        return true;
    };
    d.form.SetCsvDialogs(dialogs);
    QTest::mouseClick(d.form.exportButton, Qt::LeftButton);
    QCOMPARE(chosen.separator, CsvFormat::Options::Separator::Semicolon);
    QCOMPARE(TestSupport::ReadFile(path), CsvFormat::Bytes(d.form.Comparison().CsvLines(chosen), chosen));
    // A cancelled export writes nothing.
    QFile::remove(path);
    dialogs.path = [] { return QString(); };
    d.form.SetCsvDialogs(dialogs);
    QTest::mouseClick(d.form.exportButton, Qt::LeftButton);
    QVERIFY(!QFile::exists(path));
    QVERIFY(d.errors.isEmpty());
}

KC_TEST_MAIN(TestComparisonDialog)
#include "test_comparisondialog.moc"
