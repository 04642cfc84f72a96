#include "document/analysispainting.h"
#include "document/grouprecord.h"
#include "document/sociometrictest.h"
#include "document/testanalyses.h"
#include "groups/groupreport.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "pages/groupsdialog.h"
#include "picture/palette.h"
#include "tests/testsupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>

namespace
{
// Eight named subjects in four pairs who chose each other, the dialog open
// on them, every error box answered by the test.
struct Dialog
{
    InterfaceLanguage language{InterfaceLanguage::English};
    SociometricTest test;
    QStringList errors;
    Messages::RealBoxesOnExit realBoxes;
    GroupsDialog form{test, language};

    Dialog()
    {
        Messages::SetErrorBox([this](const QString&, const QString& text) { errors << text; });
        test.subjects.List().SetSize(8, false);
        for (qint32 s = 1; s <= 8; ++s)
        {
            test.subjects.List().GetSelected(s - 1).name.Surname().SetText(QStringLiteral("S%1").arg(s));
            test.choices.SetChoices(1, 1, s, s % 2 == 1 ? s + 1 : s - 1);
        }
        form.FormShow();
        form.show();
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};
} // namespace

class TestGroupsDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void proposeAnotherCopyExport();
    void pairsAndRefusals();
    void groupsColourTheSociogramWhileShown();
};

void TestGroupsDialog::proposeAnotherCopyExport()
{
    Dialog d;
    QVERIFY(!d.form.anotherButton->isEnabled());
    // On its mark, at the left: the button's text may end before its middle.
    QTest::mouseClick(d.form.countRadio, Qt::LeftButton, {}, QPoint(6, d.form.countRadio->height() / 2));
    QVERIFY(d.form.countRadio->isChecked());
    d.form.valueEdit->setFocus();
    QTest::keyClick(d.form.valueEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.form.valueEdit, QStringLiteral("4"));
    d.Click(d.form.proposeButton);
    QVERIFY(d.errors.isEmpty());

    // The four pairs, each in its own group; the settings went into the test.
    const QString first = d.form.resultEdit->toPlainText();
    QVERIFY(first.startsWith(QStringLiteral("Subjects with none of their choices in their group: 0 (isolated: 0)\n")));
    QVERIFY2(first.contains(QStringLiteral("Group 4\n  7. S7; chose S8\n  8. S8; chose S7\n")), qPrintable(first));
    GroupSettings stored = GroupRecord::Load(d.test);
    QCOMPARE(stored.mode, GroupSettings::Mode::Count);
    QCOMPARE(stored.value, 4);
    QVERIFY(d.test.IsChangedByUser());

    d.Click(d.form.anotherButton);
    const QString second = d.form.resultEdit->toPlainText();
    QVERIFY(second != first);
    d.Click(d.form.copyButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), second);
    // Printed under a heading that says which class, when, and how.
    d.test.subjects.Description().SetText(QStringLiteral("Class 3B"));
    QString printed;
    d.form.SetPrintDialog([&](const QTextDocument& document) { printed = document.toPlainText(); });
    d.Click(d.form.printButton);
    QCOMPARE(printed,
             QStringLiteral("Working groups\nClass 3B\nFile: not saved; Date: %1\n"
                            "Number of groups: 4; 4 groups of 2 subjects\nQuestions counted: 1, 2, 3, 4, 5\n\n")
                     .arg(InterfaceLanguage::Active().DateText(QDate::currentDate())) +
                 second);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("groups.csv"));
    d.form.SetSaveDialog([&] { return path; });
    // For a spreadsheet, as the dialog offers it in English.
    d.form.SetCsvOptionsDialog(
        [&](CsvOptionsDialog& options)
        {
            options.show();
            d.Click(options.okButton);
            return options.result() == QDialog::Accepted;
        });
    d.Click(d.form.exportButton);
    QVERIFY(TestSupport::ReadFile(path).startsWith("\xEF\xBB\xBFGroup,N.,Surname,Name\r\n1,1,S1,\r\n"));
    QCOMPARE(TestSupport::ReadFile(path).count("\r\n"), 9);
}

void TestGroupsDialog::pairsAndRefusals()
{
    Dialog d;
    d.form.firstCombo->setCurrentIndex(0);
    d.form.secondCombo->setCurrentIndex(2);
    d.Click(d.form.apartButton);
    d.Click(d.form.apartButton); // a repeat adds nothing
    d.Click(d.form.togetherButton);
    QCOMPARE(d.form.pairsLabel->count(), 2);
    QCOMPARE(d.form.pairsLabel->item(0)->text(), QStringLiteral("1. S1 and 3. S3: together"));

    // A pair both together and apart: refused with the reason, nothing shown.
    d.Click(d.form.proposeButton);
    QCOMPARE(d.errors, QStringList{d.language.GetError(34500, {"S1", "S3"})});
    QVERIFY(d.form.resultEdit->toPlainText().isEmpty());
    QVERIFY(!d.form.copyButton->isEnabled());
    QVERIFY(!d.form.printButton->isEnabled());

    d.form.pairsLabel->setCurrentRow(1);
    d.Click(d.form.removeButton);
    QCOMPARE(d.form.pairsLabel->count(), 1);
    d.Click(d.form.proposeButton);
    QCOMPARE(d.errors.size(), 1);
    QVERIFY(d.form.resultEdit->toPlainText().contains(QStringLiteral("1. S1; chose S2\n")));
    // Kept together though neither chose the other.
    QCOMPARE(GroupRecord::Load(d.test).together, (std::vector<GroupSettings::Pair>{{1, 3}}));
    // The printed heading names the rule.
    QString printed;
    d.form.SetPrintDialog([&](const QTextDocument& document) { printed = document.toPlainText(); });
    d.Click(d.form.printButton);
    QVERIFY2(printed.contains(QStringLiteral("\nQuestions counted: 1, 2, 3, 4, 5\nS1 and S3: together\n\n")),
             qPrintable(printed));
}

// The sociogram's boxes take their group's colour while a proposal is
// shown, and lose it when the dialog closes.
void TestGroupsDialog::groupsColourTheSociogramWhileShown()
{
    Dialog d;
    int redraws = 0;
    d.form.SetShowGroups([&] { ++redraws; });
    d.Click(d.form.proposeButton);
    QVERIFY(d.errors.isEmpty());
    const std::vector<qint32>& groupOf = d.test.analyses.sociogram.groupOf;
    QCOMPARE(groupOf.size(), std::size_t(8));
    QCOMPARE(redraws, 1);
    // The pairs who chose each other share a group; at least two groups.
    for (std::size_t s = 0; s < 8; s += 2)
        QCOMPARE(groupOf[s], groupOf[s + 1]);
    QVERIFY(*std::max_element(groupOf.begin(), groupOf.end()) >= 1);

    QImage picture;
    d.test.analyses.sociogram.Draw(picture);
    const QPoint first = d.test.analyses.sociogram.SubjectOriginGet(d.test.subjects.List().GetSelected(0));
    QCOMPARE(picture.pixel(first + QPoint(0, 12)) | 0xFF000000u, Palette::Group(groupOf[0]).rgb());

    d.form.hide();
    QVERIFY(d.test.analyses.sociogram.groupOf.empty());
    QCOMPARE(redraws, 2);
}

KC_TEST_MAIN(TestGroupsDialog)
#include "test_groupsdialog.moc"
