#include "answers/formimport.h"
#include "app/application.h"
#include "app/mainwindow.h"
#include "document/sociometrictest.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QUndoStack>

class TestTFormMainFormImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void importIsOneStep();
};

void TestTFormMainFormImport::importIsOneStep()
{
    InterfaceLanguage language{InterfaceLanguage::English};
    SociometricTest test;
    Application windows{test, language};
    MainWindow& form = windows.mainWindow();
    Messages::RealBoxesOnExit realBoxes;
    QStringList errors;
    Messages::SetErrorBox([&](const QString&, const QString& text) { errors << text; });
    QStringList told;
    Messages::SetChoiceBox(
        [&](const QString&, const QString& text, const QStringList&)
        {
            told << text;
            return 0;
        });
    const QByteArray before = test.file.ToBytes();
    // The dialog's import of a form in which subjects 1 and 2 chose each other
    // in every question and rank they could; what it did is told once the
    // answers show.
    form.SetFormImportDialog(
        [&]
        {
            FormImport import(CsvReader::Parse("Name,A,B\n1,2,\n2,1,\n", "f"), QStringLiteral("f"),
                              test.subjects.List(), test.choices);
            return import.Summary(import.Apply(test.choices), language);
        });
    form.formImportAction->trigger();
    QVERIFY(errors.isEmpty());
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].startsWith(QStringLiteral("Answers taken in from 2 rows of the form.")), qPrintable(told[0]));
    QCOMPARE(test.choices.GetChoices(1, 1, 1), 2);
    QCOMPARE(form.UndoStack()->count(), 1);
    QCOMPARE(form.undoAction->text(), QStringLiteral("Undo: import of answers from a form"));
    form.UndoActionExecute();
    QCOMPARE(test.file.ToBytes(), before);
    form.RedoActionExecute();
    QCOMPARE(test.choices.GetChoices(1, 1, 2), 1);

    // A refused import is no step.
    form.SetFormImportDialog(
        [&]
        {
            Messages::Handle(language, "test",
                             [&]
                             {
                                 FormImport(CsvReader::Parse("Name,A\n1,1\n", "f"), QStringLiteral("f"),
                                            test.subjects.List(), test.choices)
                                     .Apply(test.choices);
                             });
            return QString();
        });
    form.formImportAction->trigger();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(form.UndoStack()->count(), 1);
    QCOMPARE(told.size(), 1);
}

KC_TEST_MAIN(TestTFormMainFormImport)
#include "test_mainwindowformimport.moc"
