#include "app/mainwindow.h"
#include "document/sociometrictest.h"
#include "kit/messages.h"
#include "kit/pagewidget.h"
#include "language/interfacelanguage.h"
#include "pages/informationdialog.h"
#include "pages/languagedialog.h"
#include "picture/palette.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include <vector>

namespace
{
// A page that logs its ViewDescription and Draw calls, with the language the
// string table had at that moment.
class LogPage : public PageWidget
{
public:
    LogPage(QStringList& log, const InterfaceLanguage& language, const QString& name)
        : log_(log), language_(language), name_(name)
    {
    }
    void ViewDescription() override { log_ << name_ + QStringLiteral(" text ") + language_.GetText(40000); }
    void Draw() override { log_ << name_ + QStringLiteral(" draw"); }

private:
    QStringList& log_;
    const InterfaceLanguage& language_;
    QString name_;
};

const QStringList kPageNames = {QStringLiteral("ques"), QStringLiteral("subj"), QStringLiteral("desi"),
                                QStringLiteral("bar"),  QStringLiteral("tar"),  QStringLiteral("soc"),
                                QStringLiteral("met")};

// A main window with logging pages and the language dialog over them.
struct Shell
{
    InterfaceLanguage language;
    SociometricTest test;
    MainWindow form{test, language};
    QStringList log;
    QStringList errors;
    Messages::RealBoxesOnExit realBoxes;
    LanguageDialog* dialog = nullptr;

    explicit Shell(int startLanguage, bool pagesFromMain = false) : language(startLanguage)
    {
        Messages::SetErrorBox([this](const QString&, const QString& text) { errors << text; });
        std::vector<PageWidget*> list;
        for (const QString& name : kPageNames)
            list.push_back(new LogPage(log, language, name));
        // Handed over deliberately out of tab order: the dialog must follow
        // the order of the list it was given.
        MainPages pages;
        pages.metricTablePage = list[6];
        pages.questionsPage = list[0];
        pages.subjectsPage = list[1];
        pages.answersPage = list[2];
        pages.barGraphPage = list[3];
        pages.targetDiagramPage = list[4];
        pages.sociogramPage = list[5];
        form.SetPages(pages);
        if (pagesFromMain)
            list.clear();
        dialog = new LanguageDialog(language, form, list, &form);
    }

    QStringList MainTexts() const
    {
        QStringList texts;
        for (QAction* action : {form.newAction, form.loadAction, form.languageAction, form.exitAction})
            texts << action->toolTip();
        for (int i = 0; i < form.pageTabs->count(); ++i)
            texts << form.pageTabs->tabText(i);
        return texts;
    }
};

QStringList ExpectedMainTexts(QString (*column)(int))
{
    QStringList texts;
    for (int id : {10000, 10010, 10040, 10070, 10500, 10510, 10520, 17001, 21001, 23001, 25000})
        texts << column(id);
    return texts;
}

QStringList ExpectedPageLog(const QString& message)
{
    QStringList log;
    for (const QString& name : kPageNames)
        log << name + QStringLiteral(" text ") + message << name + QStringLiteral(" draw");
    return log;
}
} // namespace

class TestLanguageAndInformationDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void okSwitchesEveryWindowAtOnce_data()
    {
        QTest::addColumn<bool>("pagesFromMain");
        QTest::newRow("pages given") << false;
        QTest::newRow("pages of the main window") << true;
    }
    void okSwitchesEveryWindowAtOnce()
    {
        QFETCH(bool, pagesFromMain);
        Shell shell(InterfaceLanguage::English, pagesFromMain);
        QCOMPARE(shell.MainTexts(), ExpectedMainTexts(&InterfaceLanguage::GetTextEnglish));

        shell.dialog->show();
        QCOMPARE(shell.dialog->languageList->currentItem()->text(), QStringLiteral("English"));
        shell.dialog->languageList->setCurrentRow(1);
        QTest::mouseClick(shell.dialog->okButton, Qt::LeftButton);

        QVERIFY(shell.language.IsItalian());
        QCOMPARE(shell.dialog->result(), int(QDialog::Accepted));
        QVERIFY(!shell.dialog->isVisible());
        QCOMPARE(shell.MainTexts(), ExpectedMainTexts(&InterfaceLanguage::GetTextItalian));
        QCOMPARE(shell.dialog->windowTitle(), QStringLiteral("Seleziona la lingua"));
        QCOMPARE(shell.dialog->languageGroup->title(), QStringLiteral("Lingue disponibili"));
        // Every page re-reads its texts in the new language and is redrawn,
        // in tab order.
        QCOMPARE(shell.log, ExpectedPageLog(QStringLiteral("Messaggio")));
        QVERIFY(shell.errors.isEmpty());

        // And back: the list offered the new language, and English returns.
        shell.log.clear();
        shell.dialog->show();
        QCOMPARE(shell.dialog->languageList->currentRow(), 1);
        shell.dialog->languageList->setCurrentRow(0);
        shell.dialog->OkButtonClick();
        QVERIFY(shell.language.IsEnglish());
        QCOMPARE(shell.MainTexts(), ExpectedMainTexts(&InterfaceLanguage::GetTextEnglish));
        QCOMPARE(shell.log, ExpectedPageLog(QStringLiteral("Message")));
    }

    void cancelChangesNothing()
    {
        Shell shell(InterfaceLanguage::English);
        shell.dialog->show();
        shell.dialog->languageList->setCurrentRow(1);
        QTest::mouseClick(shell.dialog->cancelButton, Qt::LeftButton);

        QVERIFY(shell.language.IsEnglish());
        QCOMPARE(shell.dialog->result(), int(QDialog::Rejected));
        QVERIFY(!shell.dialog->isVisible());
        QCOMPARE(shell.MainTexts(), ExpectedMainTexts(&InterfaceLanguage::GetTextEnglish));
        QVERIFY(shell.log.isEmpty());
        // The abandoned choice is not offered again.
        shell.dialog->show();
        QCOMPARE(shell.dialog->languageList->currentItem()->text(), QStringLiteral("English"));
    }

    void showsCurrentLanguageSelected_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << int(InterfaceLanguage::English) << 0 << QStringLiteral("Select the language");
        QTest::newRow("Italian") << int(InterfaceLanguage::Italian) << 1 << QStringLiteral("Seleziona la lingua");
        // A damaged setting: nothing to select until the user picks one.
        QTest::newRow("unsupported") << 7 << -1
                                     << QStringLiteral("Language \"7\" not supported in DLanguage::GetStr()!");
    }
    void showsCurrentLanguageSelected()
    {
        QFETCH(int, language);
        QFETCH(int, row);
        QFETCH(QString, title);
        Shell shell(language);
        // Inside the screen, so that the dialog can be centred on it.
        shell.form.move(10, 10);
        shell.form.resize(760, 560);
        shell.dialog->show();
        QCOMPARE(shell.dialog->languageList->count(), 2);
        QCOMPARE(shell.dialog->languageList->item(0)->text(), QStringLiteral("English"));
        QCOMPARE(shell.dialog->languageList->item(1)->text(), QStringLiteral("Italiano"));
        QCOMPARE(shell.dialog->languageList->currentRow(), row);
        QCOMPARE(shell.dialog->windowTitle(), title);
        // Wider only where the title needs it; the colours' check box below the list.
        QCOMPARE(shell.dialog->height(), 251);
        QCOMPARE(shell.dialog->width() == 274, language != 7);
        QCOMPARE(shell.dialog->frameGeometry().center(), shell.form.frameGeometry().center());
        shell.dialog->reject();
    }

    void okWithoutSelectionKeepsLanguage()
    {
        Shell shell(7);
        shell.dialog->show();
        shell.dialog->OkButtonClick();
        QCOMPARE(shell.language.GetLanguage(), 7);
        QVERIFY(shell.errors.isEmpty());
    }

    // The safe colours are the user's own setting: the check box applies them
    // and keeps them in the settings store for the next run.
    void safeColoursAreAppliedAndStored()
    {
        Shell shell(InterfaceLanguage::English);
        shell.dialog->show();
        QVERIFY(!shell.dialog->safeCombo->isChecked());
        QTest::mouseClick(shell.dialog->safeCombo, Qt::LeftButton);
        shell.dialog->OkButtonClick();
        QVERIFY(Palette::IsSafe());
        QVERIFY(shell.log.contains(QStringLiteral("soc draw")));
        Palette::Use(false);
        Palette::Load();
        QVERIFY(Palette::IsSafe());

        shell.dialog->show();
        QVERIFY(shell.dialog->safeCombo->isChecked());
        QTest::mouseClick(shell.dialog->safeCombo, Qt::LeftButton);
        shell.dialog->OkButtonClick();
        Palette::Load();
        QVERIFY(!Palette::IsSafe());
        QVERIFY(shell.errors.isEmpty());
    }

    void infoShowsVersionDateAndThanks_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << int(InterfaceLanguage::English) << QStringLiteral("Software version: 1.1.0")
                                 << QStringLiteral("Release date: 18/03/2012") << QStringLiteral("Informations");
        QTest::newRow("Italian") << int(InterfaceLanguage::Italian) << QStringLiteral("Versione software: 1.1.0")
                                 << QStringLiteral("Data rilascio: 18/03/2012") << QStringLiteral("Informazioni");
    }
    void infoShowsVersionDateAndThanks()
    {
        QFETCH(int, language);
        QFETCH(QString, version);
        QFETCH(QString, date);
        QFETCH(QString, title);
        InterfaceLanguage interfaceLanguage(language);
        QWidget main;
        main.setGeometry(100, 80, 800, 600);
        InformationDialog info(interfaceLanguage, main, &main);
        for (int shown = 0; shown < 2; ++shown)
        {
            info.show();
            QCOMPARE(info.versionLabel->text(), version);
            QCOMPARE(info.dateLabel->text(), date);
            QCOMPARE(info.windowTitle(), title);
            const QStringList lines = info.thanksText->toPlainText().split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 3);
            for (const QString& line : lines)
                QVERIFY(!line.trimmed().isEmpty());
            QVERIFY(info.emailLink->text().contains(InformationDialog::Email()));
            QCOMPARE(info.height(), 400);
            QVERIFY(info.width() >= 349);
            QCOMPARE(info.frameGeometry().center(), main.frameGeometry().center());
            QTest::mouseClick(shown == 0 ? info.okButton : info.cancelButton, Qt::LeftButton);
            QVERIFY(!info.isVisible());
        }
    }

    void infoLinkOpensMailto()
    {
        InterfaceLanguage interfaceLanguage(InterfaceLanguage::English);
        QStringList errors;
        Messages::RealBoxesOnExit realBoxes;
        Messages::SetErrorBox([&](const QString&, const QString& text) { errors << text; });
        QWidget main;
        InformationDialog info(interfaceLanguage, main);
        QList<QUrl> opened;
        info.SetUrlOpener(
            [&](const QUrl& url)
            {
                opened << url;
                return true;
            });
        info.show();
        Q_EMIT info.emailLink->linkActivated(QStringLiteral("mailto:") + InformationDialog::Email());
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("mailto:kaleidocircle@example.org"))});

        // A failing opener is shown naming the handler, and the dialog stays.
        info.SetUrlOpener([](const QUrl&) -> bool { throw std::runtime_error("no mail program"); });
        info.EmailLinkClick();
        QCOMPARE(errors, QStringList{interfaceLanguage.GetError(50020, {"TFormInfo::EmailLlClick()"})});
        QVERIFY(info.isVisible());
    }
};

KC_TEST_MAIN(TestLanguageAndInformationDialogs)
#include "test_languageandinformationdialogs.moc"
