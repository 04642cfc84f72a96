#include "document/sociometrictest.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "pages/formimportdialog.h"
#include "tests/testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace
{
// Four subjects, two of one name, one question of two answers; the dialog
// open, its file dialog and error boxes answered by the test.
struct Dialog
{
    InterfaceLanguage language{InterfaceLanguage::English};
    SociometricTest test;
    QStringList errors;
    Messages::RealBoxesOnExit realBoxes;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("form.tsv"));
    FormImportDialog form{test, language};

    Dialog()
    {
        Messages::SetErrorBox([this](const QString&, const QString& text) { errors << text; });
        test.questions.List().SetSize(1, false);
        test.answers.number.SetValue(2, false);
        test.subjects.List().SetSize(4, false);
        const char* const names[][2] = {{"Rossi", "Mario"}, {"Bianchi", "Elena"}, {"Verdi", "Luca"}, {"Verdi", "Luca"}};
        for (qint32 s = 0; s < 4; ++s)
        {
            test.subjects.List().GetSelected(s).name.Surname().SetText(QString::fromUtf8(names[s][0]));
            test.subjects.List().GetSelected(s).name.Name().SetText(QString::fromUtf8(names[s][1]));
        }
        form.SetOpenDialog([this] { return path; });
        form.FormShow();
        form.show();
        // Focus moves, and a list closes when it loses it, only in the active window.
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("the dialog did not become the active window");
    }
    // The drop-down list of a row's last cell, while there is one.
    QComboBox* Combo(QTableView* grid, int row) const
    {
        return qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(row, grid->model()->columnCount() - 1)));
    }
    int Rows() const { return form.namesGrid->model()->rowCount(); }
    QString Cell(int row, int column) const { return Cell(form.namesGrid, row, column); }
    QString Cell(QTableView* grid, int row, int column) const
    {
        return grid->model()->index(row, column).data().toString();
    }
    // Opens the list of a row as a user does: a click on its second cell, then F2.
    QComboBox* Open(int row) { return Open(form.namesGrid, row); }
    QComboBox* Open(QTableView* grid, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 1)).center());
        QTest::keyClick(grid, Qt::Key_F2);
        return Combo(grid, row);
    }
    // Picks in a combo box as a user does with the keyboard.
    void Pick(QComboBox* combo, Qt::Key key, int times = 1)
    {
        combo->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(combo, key);
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};
} // namespace

class TestFormImportDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mapResolveImport();
    void unreadableFileKeepsTheDialog();
    void rowsOfOnePupilAndStrangers();
    void chooseInTheTableOfNames();
    void chooseColumnsWithTheKeyboard();
};

void TestFormImportDialog::mapResolveImport()
{
    Dialog d;
    TestSupport::WriteFile(d.path, "Timestamp\tName\tFirst\tSecond\n"
                                   "2024-05-02 10:00\tMario Rossi\tverdi luca\tElena Bianchi\n"
                                   "2024-05-02 10:05\tElena Bianchi\t1\t\n");
    d.Click(d.form.okButton);
    QCOMPARE(d.errors.value(0), QStringLiteral("Choose the file of the form first."));

    d.Click(d.form.chooseButton);
    QCOMPARE(d.form.fileEdit->text(), d.path);
    QTableView* columns = d.form.columnsGrid;
    QCOMPARE(columns->model()->rowCount(), 4);
    QCOMPARE(d.Cell(columns, 0, 0), QStringLiteral("1. Timestamp"));
    QCOMPARE(d.Cell(columns, 1, 1), QStringLiteral("Mario Rossi"));
    QCOMPARE(d.Cell(columns, 0, 2), QStringLiteral("Ignored"));
    QCOMPARE(d.Cell(columns, 1, 2), QStringLiteral("Respondent"));
    QCOMPARE(d.Cell(columns, 3, 2), QStringLiteral("Question 1, answer 2"));
    QCOMPARE(d.Rows(), 1);
    QCOMPARE(d.Cell(0, 0), QStringLiteral("Row 2: Mario Rossi"));
    QCOMPARE(d.Cell(0, 1), QStringLiteral("verdi luca"));
    QCOMPARE(d.Cell(0, 2), QStringLiteral("fits 2 subjects"));
    QCOMPARE(d.Cell(0, 3), QStringLiteral("Choose a subject"));

    // The column that holds the name ignored, then back: the name comes and goes.
    d.Pick(d.Open(columns, 2), Qt::Key_Home);
    QCOMPARE(d.Rows(), 0);
    d.Pick(d.Open(columns, 2), Qt::Key_Down, 2);
    QCOMPARE(d.Cell(columns, 2, 2), QStringLiteral("Question 1, answer 1"));
    QCOMPARE(d.Rows(), 1);

    // Unresolved: refused, the test as it was, the dialog still open.
    const QByteArray before = d.test.file.ToBytes();
    d.errors.clear();
    d.Click(d.form.okButton);
    QCOMPARE(d.errors.value(0),
             QStringLiteral("Row 2, column 3 (\"First\"): \"verdi luca\" fits more than one subject: "
                            "3. Verdi Luca, 4. Verdi Luca."));
    QCOMPARE(d.test.file.ToBytes(), before);
    QVERIFY(d.form.isVisible());

    // The candidates come first after the two choices of no subject.
    QComboBox* standsFor = d.Open(0);
    QCOMPARE(standsFor->itemText(2), QStringLiteral("3. Verdi Luca"));
    d.Pick(standsFor, Qt::Key_Down, 3);
    QCOMPARE(standsFor->currentText(), QStringLiteral("4. Verdi Luca"));
    d.errors.clear();
    d.Click(d.form.okButton);
    QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
    QVERIFY(!d.form.isVisible());
    QCOMPARE(d.test.choices.GetChoices(1, 1, 1), 4);
    QCOMPARE(d.test.choices.GetChoices(1, 2, 1), 2);
    QCOMPARE(d.test.choices.GetChoices(1, 1, 2), 1);
    QCOMPARE(d.test.choices.GetChoices(1, 1, 3), 0);
}

void TestFormImportDialog::unreadableFileKeepsTheDialog()
{
    Dialog d;
    TestSupport::WriteFile(d.path, "Name\tA\nRossi Mario\t2\n");
    d.Click(d.form.chooseButton);
    const QString shown = d.form.fileEdit->text();
    TestSupport::WriteFile(d.path, "Name\tA\n\"Rossi Mario\t2\n");
    d.Click(d.form.chooseButton);
    QCOMPARE(d.errors.size(), 1);
    QVERIFY2(d.errors[0].contains(QStringLiteral("line 2, column 1: the quoted cell is never closed")),
             qPrintable(d.errors[0]));
    // What was read before stays, and imports.
    QCOMPARE(d.form.fileEdit->text(), shown);
    QCOMPARE(d.form.columnsGrid->model()->rowCount(), 2);
    d.Click(d.form.okButton);
    QCOMPARE(d.test.choices.GetChoices(1, 1, 1), 2);
}

// A pupil who answered twice and a stranger: the user keeps one row and
// leaves the stranger out, and is told what the import did.
void TestFormImportDialog::rowsOfOnePupilAndStrangers()
{
    Dialog d;
    TestSupport::WriteFile(d.path, "Name\tFirst\tSecond\n"
                                   "Mario Rossi\tElena Bianchi\t\n"
                                   "Elena Bianchi\t1\t\n"
                                   "rossi mario\t2\t\n"
                                   "Nobody\t1\t\n");
    d.Click(d.form.chooseButton);
    QTableView* names = d.form.namesGrid;
    QCOMPARE(d.Rows(), 2);
    QCOMPARE(d.Cell(0, 0), QStringLiteral("Row 5: Nobody"));
    QCOMPARE(d.Cell(0, 2), QStringLiteral("matches no subject"));
    QCOMPARE(d.Cell(1, 0), QStringLiteral("Rows 2, 4"));
    QCOMPARE(d.Cell(1, 1), QStringLiteral("Mario Rossi"));
    QCOMPARE(d.Cell(1, 2), QStringLiteral("answered in 2 rows"));
    QCOMPARE(d.Open(1)->itemText(3), QStringLiteral("Keep row 4"));

    // The stranger taken for Elena, who answered already: her two rows show.
    d.Pick(d.Open(0), Qt::Key_Down, 3);
    QCOMPARE(d.Combo(names, 0)->currentText(), QStringLiteral("2. Bianchi Elena"));
    QTRY_COMPARE(d.Rows(), 3);
    QCOMPARE(d.Cell(2, 0), QStringLiteral("Rows 3, 5"));
    QCOMPARE(QApplication::focusWidget(), d.Combo(names, 0));
    d.Pick(d.Combo(names, 0), Qt::Key_Up, 2);
    QCOMPARE(d.Combo(names, 0)->currentText(), QStringLiteral("Leave out its rows"));
    QTRY_COMPARE(d.Rows(), 2);

    d.Pick(d.Open(1), Qt::Key_Down, 3);
    QCOMPARE(d.Combo(names, 1)->currentText(), QStringLiteral("Keep row 4"));
    d.Click(d.form.okButton);
    QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
    QVERIFY(!d.form.isVisible());
    QCOMPARE(d.test.choices.GetChoices(1, 1, 1), 2);
    QCOMPARE(d.test.choices.GetChoices(1, 1, 2), 1);
    QCOMPARE(d.form.Summary(), QStringLiteral("Answers taken in from 2 rows of the form.\n"
                                              "\n"
                                              "Rows left out (2):\n"
                                              "row 2 (\"Mario Rossi\"): row 4 of the same subject was taken in\n"
                                              "row 5 (\"Nobody\"): you chose to leave out this name\n"
                                              "\n"
                                              "Subjects with no row in the form, whose answers stay as they were "
                                              "(2): 3. Verdi Luca, 4. Verdi Luca"));
}

// One list open at a time in the table of names: Tab reaches the table,
// the arrows go from name to name, F2, a typed letter or a click open the
// name's list, Tab goes on out of it with the choice kept, and the choices
// reach the import.
void TestFormImportDialog::chooseInTheTableOfNames()
{
    Dialog d;
    TestSupport::WriteFile(d.path, "Name\tFirst\tSecond\n"
                                   "Nobody\t1\t\n"
                                   "Elena Bianchi\tSomeone\t\n"
                                   "Stranger\t2\t\n");
    d.Click(d.form.chooseButton);
    QTableView* names = d.form.namesGrid;
    QCOMPARE(d.Rows(), 3);
    QCOMPARE(d.Cell(1, 1), QStringLiteral("Someone"));
    QCOMPARE(d.Cell(1, 3), QStringLiteral("Choose a subject"));

    d.form.columnsGrid->setFocus();
    QTest::keyClick(d.form.columnsGrid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), names);
    QTest::keyClick(names, Qt::Key_Down);
    QTest::keyClick(names, Qt::Key_F2);
    auto* standsFor = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(standsFor);
    QCOMPARE(standsFor, d.Combo(names, 1));
    QCOMPARE(standsFor->count(), 6);
    QCOMPARE(standsFor->itemText(1), QStringLiteral("Leave out its rows"));
    QTest::keyClick(standsFor, Qt::Key_Down);
    QTest::keyClick(standsFor, Qt::Key_Down);
    QTest::keyClick(standsFor, Qt::Key_Tab);
    QCOMPARE(d.Cell(1, 3), QStringLiteral("1. Rossi Mario"));
    QVERIFY(QApplication::focusWidget() != names && !names->isAncestorOf(QApplication::focusWidget()));

    // Back with Shift+Tab, down to the third name, whose subject is typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), names);
    QTest::keyClick(names, Qt::Key_Down);
    QTest::keyClick(names, Qt::Key_3);
    QCOMPARE(d.Cell(2, 3), QStringLiteral("3. Verdi Luca"));

    // The first name's list opened by a click, its choice clicked.
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualRect(names->model()->index(0, 3)).center());
    standsFor = d.Combo(names, 0);
    QVERIFY(standsFor);
    QAbstractItemView* list = standsFor->view();
    QTRY_VERIFY(list->isVisible());
    const QPoint item = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseMove(list->viewport(), item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(d.Cell(0, 3), QStringLiteral("Leave out its rows"));

    d.Click(d.form.okButton);
    QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
    QVERIFY(!d.form.isVisible());
    QCOMPARE(d.test.choices.GetChoices(1, 1, 2), 1);
    QCOMPARE(d.test.choices.GetChoices(1, 1, 3), 2);
    QVERIFY(d.form.Summary().contains(QStringLiteral("row 2 (\"Nobody\"): you chose to leave out this name")));
}

// What a column holds, changed with the keyboard alone: Tab reaches the
// table of columns, the arrows go from column to column, F2 or Alt+Down open
// the column's list, Tab goes on out of it with the choice kept, and the
// import reads the columns as the user left them.
void TestFormImportDialog::chooseColumnsWithTheKeyboard()
{
    Dialog d;
    TestSupport::WriteFile(d.path, "Name\tFirst\tSecond\n"
                                   "Mario Rossi\t2\t3\n");
    d.Click(d.form.chooseButton);
    QTableView* columns = d.form.columnsGrid;
    QCOMPARE(columns->model()->rowCount(), 3);
    QCOMPARE(d.Cell(columns, 1, 2), QStringLiteral("Question 1, answer 1"));
    QCOMPARE(d.Cell(columns, 2, 2), QStringLiteral("Question 1, answer 2"));

    d.form.chooseButton->setFocus();
    QTest::keyClick(d.form.chooseButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), columns);
    QTest::keyClick(columns, Qt::Key_Down);
    QTest::keyClick(columns, Qt::Key_F2);
    auto* holds = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(holds);
    QCOMPARE(holds->currentText(), QStringLiteral("Question 1, answer 1"));
    QCOMPARE(holds->count(), 4);
    QTest::keyClick(holds, Qt::Key_Down);
    QTest::keyClick(holds, Qt::Key_Tab);
    QCOMPARE(d.Cell(columns, 1, 2), QStringLiteral("Question 1, answer 2"));
    QVERIFY(QApplication::focusWidget() != columns && !columns->isAncestorOf(QApplication::focusWidget()));

    // Back with Shift+Tab to the same column, down to the next, whose list
    // Alt+Down opens and Return closes on the choice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), columns);
    QTest::keyClick(columns, Qt::Key_Down);
    QTest::keyClick(columns, Qt::Key_Down, Qt::AltModifier);
    holds = d.Combo(columns, 2);
    QVERIFY(holds);
    QTRY_VERIFY(holds->view()->isVisible());
    QTest::keyClick(holds->view(), Qt::Key_Up);
    QTest::keyClick(holds->view(), Qt::Key_Return);
    QTRY_VERIFY(!holds->view()->isVisible());
    QCOMPARE(d.Cell(columns, 2, 2), QStringLiteral("Question 1, answer 1"));

    d.Click(d.form.okButton);
    QVERIFY2(d.errors.isEmpty(), qPrintable(d.errors.join(u'\n')));
    QVERIFY(!d.form.isVisible());
    // Mario's first choice is the second column's, his second the first's.
    QCOMPARE(d.test.choices.GetChoices(1, 1, 1), 3);
    QCOMPARE(d.test.choices.GetChoices(1, 2, 1), 2);
}

KC_TEST_MAIN(TestFormImportDialog)
#include "test_formimportdialog.moc"
