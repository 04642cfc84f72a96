#include "app/helpguide.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>

namespace
{
QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& title)
{
    const QList<QTreeWidgetItem*> items = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.first();
}
} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contentsAndSearch_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("word");
        QTest::newRow("English") << int(InterfaceLanguage::English) << QStringLiteral("Kaleidocircle user guide")
                                 << QStringLiteral("8. Target graph") << QStringLiteral("The categories panel")
                                 << QStringLiteral("SOCIOGRAM");
        QTest::newRow("Italian") << int(InterfaceLanguage::Italian)
                                 << QStringLiteral("Guida per l'utente di Kaleidocircle")
                                 << QStringLiteral("8. Grafico a bersaglio")
                                 << QStringLiteral("Il pannello delle categorie") << QStringLiteral("sociogramma");
    }

    // The guide opens in the interface language with its chapters and
    // sections as contents; a click on one brings its heading into view, and
    // typing words and Enter selects them in the text, case aside.
    void contentsAndSearch()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(QString, word);
        InterfaceLanguage interfaceLanguage(language);
        HelpWindow help(interfaceLanguage);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(help.windowTitle(), title);

        QTreeWidgetItem* chapterItem = FindItem(help.contentsTree, chapter);
        QVERIFY(chapterItem);
        QTreeWidgetItem* sectionItem = FindItem(help.contentsTree, section);
        QVERIFY(sectionItem);
        QCOMPARE(sectionItem->parent(), chapterItem);

        help.contentsTree->scrollToItem(sectionItem);
        const QRect rect = help.contentsTree->visualItemRect(sectionItem);
        QTest::mouseClick(help.contentsTree->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(help.guideBrowser->textCursor().block().text().simplified(), section);
        QVERIFY(help.guideBrowser->verticalScrollBar()->value() > 0);

        help.findEdit->setFocus();
        QTest::keyClicks(help.findEdit, word);
        QTest::keyClick(help.findEdit, Qt::Key_Return);
        QCOMPARE(help.guideBrowser->textCursor().selectedText().toLower(), word.toLower());
        const int first = help.guideBrowser->textCursor().position();
        QTest::keyClick(help.findEdit, Qt::Key_Return);
        QVERIFY(help.guideBrowser->textCursor().position() != first);
        QVERIFY(help.statusLabel->text().isEmpty());

        help.findEdit->clear();
        QTest::keyClicks(help.findEdit, QStringLiteral("zzqxw"));
        QTest::keyClick(help.findEdit, Qt::Key_Return);
        QVERIFY(help.statusLabel->text().contains(QStringLiteral("\"zzqxw\"")));
    }

    void picturesAreBuiltIn_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(InterfaceLanguage::English);
        QTest::newRow("Italian") << int(InterfaceLanguage::Italian);
    }

    // Every picture the guide shows is in the program, a picture of the page
    // in the guide's language, and tells in words what it shows.
    void picturesAreBuiltIn()
    {
        QFETCH(int, language);
        InterfaceLanguage interfaceLanguage(language);
        HelpWindow help(interfaceLanguage);
        const QString suffix =
            language == InterfaceLanguage::Italian ? QStringLiteral("-ita.png") : QStringLiteral("-eng.png");
        static const QRegularExpression image(QStringLiteral("<img\\s[^>]*>"));
        static const QRegularExpression source(QStringLiteral("src=\"([^\"]+)\""));
        static const QRegularExpression alt(QStringLiteral("alt=\"[^\"]*\\w[^\"]*\""));
        int pictures = 0;
        for (const QRegularExpressionMatch& tag : image.globalMatch(HelpGuide::Html(language)))
        {
            const QString name = source.match(tag.captured()).captured(1);
            QVERIFY2(name.endsWith(suffix), qPrintable(name));
            QVERIFY2(alt.match(tag.captured()).hasMatch(), qPrintable(name));
            const QImage picture = QImage::fromData(
                help.guideBrowser->loadResource(QTextDocument::ImageResource, QUrl(name)).toByteArray());
            QVERIFY2(picture.width() >= 600 && picture.height() >= 400, qPrintable(name));
            ++pictures;
        }
        QCOMPARE(pictures, 7);
    }

    // A change of the interface language while the window is open shows the
    // guide and its contents in the new language.
    void followsTheLanguage()
    {
        InterfaceLanguage interfaceLanguage(InterfaceLanguage::English);
        HelpWindow help(interfaceLanguage);
        QVERIFY(FindItem(help.contentsTree, QStringLiteral("9. Sociogram")));
        interfaceLanguage.SetLanguage(InterfaceLanguage::Italian);
        help.ViewDescription();
        QVERIFY(FindItem(help.contentsTree, QStringLiteral("9. Sociogramma")));
        QVERIFY(!FindItem(help.contentsTree, QStringLiteral("9. Sociogram")));
        QCOMPARE(help.findButton->text(), QStringLiteral("Trova &successivo"));
    }

    // Without a program for PDF documents the window says so, naming the file,
    // instead of doing nothing.
    void pdfWithoutViewer()
    {
        InterfaceLanguage interfaceLanguage(InterfaceLanguage::English);
        HelpWindow help(interfaceLanguage);
        QList<QUrl> asked;
        help.SetUrlOpener(
            [&](const QUrl& url)
            {
                asked << url;
                return false;
            });
        QTest::mouseClick(help.pdfButton, Qt::LeftButton);
        QVERIFY(help.statusLabel->text().contains(interfaceLanguage.GetHelpFile()));
    }

    // F1 in the main window opens the guide; asking again shows the same window.
    void openedFromTheMainWindow()
    {
        SociometricTest test;
        InterfaceLanguage interfaceLanguage(InterfaceLanguage::English);
        MainWindow main(test, interfaceLanguage);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::keyClick(&main, Qt::Key_F1);
        const QList<HelpWindow*> windows = main.findChildren<HelpWindow*>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
        main.helpAction->trigger();
        QCOMPARE(main.findChildren<HelpWindow*>().size(), 1);
    }
};

KC_TEST_MAIN(TestHelpWindow)
#include "test_helpwindow.moc"
