#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "language/settings.h"
#include "model/socioerror.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <stdexcept>

class TestMessages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A replaced box outlives the test function that set it: take it back,
    // so no later test reaches the variables it wrote to.
    void cleanup()
    {
        Messages::SetErrorBox({});
        Messages::SetQuestionBox({});
        Messages::SetChoiceBox({});
    }

    void handlersShowErrors()
    {
        InterfaceLanguage language(1);
        QStringList shown;
        Messages::SetErrorBox([&](const QString& title, const QString& text)
                              { shown << title + QLatin1Char('|') + text; });
        Messages::Handle(language, "TFormMain::LoadAcExecute()", [] { throw SocioError(60030); });
        Messages::Handle(language, "TFormMain::LoadAcExecute()", [] { throw std::runtime_error("x"); });
        Messages::HandleAsFailure(language, "TFormMain::CommLineFileOpen()", [] { throw SocioError(60030); });
        Messages::Handle(language, "TFormMain::NewAcExecute()", [] {});
        QCOMPARE(shown,
                 (QStringList{
                     QStringLiteral("Errore|La versione del file non è supportata!"),
                     QStringLiteral("Errore|Accesso alla memoria fallito nel modulo \"TFormMain::LoadAcExecute()\"!"),
                     QStringLiteral("Errore|Accesso alla memoria fallito nel modulo "
                                    "\"TFormMain::CommLineFileOpen()\"!"),
                 }));
    }

    void questionAnswers()
    {
        InterfaceLanguage language(0);
        for (auto answer : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Close})
        {
            QString asked;
            Messages::SetQuestionBox(
                [&](const QString& title, const QString& text)
                {
                    asked = title + QLatin1Char('|') + text;
                    return answer;
                });
            const auto expected = answer == QMessageBox::Close ? QMessageBox::Cancel : answer;
            QCOMPARE(Messages::ShowQuestion(language, 40030), expected);
            QCOMPARE(asked, QStringLiteral("Message|The test is changed. Do you want to save it?"));
        }
    }

    void choiceAnswers()
    {
        // Labels from the table; an answer outside the buttons (the box
        // closed) is the last button, the one that changes nothing.
        InterfaceLanguage language(1);
        for (const auto& [given, expected] : {std::pair{0, 0}, {1, 1}, {2, 1}, {-1, 1}})
        {
            QString asked;
            Messages::SetChoiceBox(
                [&](const QString& title, const QString& text, const QStringList& buttons)
                {
                    asked = title + QLatin1Char('|') + text + QLatin1Char('|') + buttons.join(QLatin1Char('/'));
                    return given;
                });
            QCOMPARE(Messages::ShowChoice(language, QStringLiteral("x"), {36680, 36620}), expected);
            QCOMPARE(asked, QStringLiteral("Messaggio|x|Sovrascrivi/Annulla"));
        }
    }

    // The real boxes show what a file or a form held as it is written: a
    // subject named "<b>Rossi</b>" reads with its brackets, never in bold.
    void realBoxesShowPlainText_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("error") << 0;
        QTest::newRow("question") << 1;
        QTest::newRow("choice") << 2;
        QTest::newRow("settings failure") << 3;
    }
    void realBoxesShowPlainText()
    {
        QFETCH(int, box);
        InterfaceLanguage language(0);
        const QString text = QStringLiteral("<b>Rossi</b> & <i>Bianchi</i>");
        Qt::TextFormat format = Qt::RichText;
        QString shown;
        // The box is modal: look at it and press Escape from the event loop
        // it runs.
        QTimer::singleShot(0,
                           [&]
                           {
                               auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                               QVERIFY(open);
                               const auto* label = open->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                               QVERIFY(label);
                               format = label->textFormat();
                               shown = label->text();
                               QTest::keyClick(open, Qt::Key_Escape);
                           });
        switch (box)
        {
        case 0:
            Messages::ShowError(language, text);
            break;
        case 1:
            Messages::ShowQuestion(language, text);
            break;
        case 2:
            Messages::ShowChoice(language, text, {36680, 36620});
            break;
        default:
            Messages::ReportRegistryInBoxes();
            Settings::Report(text);
            Settings::SetDefaultReporter({});
            break;
        }
        QCOMPARE(shown, text);
        QCOMPARE(format, Qt::PlainText);
    }

    void helpFileAndListBox()
    {
        InterfaceLanguage language(1);
        QVERIFY(language.GetHelpFile().endsWith(QLatin1String("/Kaleidocircle-ita.pdf")));
        QListWidget list;
        Messages::ToListBox(language, &list);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.currentItem()->text(), QStringLiteral("Italiano"));
        list.setCurrentRow(0);
        Messages::FromListBox(language, &list);
        QVERIFY(language.IsEnglish());
        QVERIFY(language.GetHelpFile().endsWith(QLatin1String("/Kaleidocircle-eng.pdf")));

        language.SetLanguage(7);
        QVERIFY(language.GetHelpFile().endsWith(QLatin1Char('/')));
        Messages::ToListBox(language, &list);
        QCOMPARE(list.currentRow(), -1);
    }
};

KC_TEST_MAIN(TestMessages)
#include "test_messages.moc"
