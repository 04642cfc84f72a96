#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "tests/testsupport.h"

#include <QTemporaryDir>

namespace
{
using TestSupport::ErrorOf;
} // namespace

class TestAnswerSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void setFromText_data();
    void setFromText();
    void equalValueChangesNothing();
    void changeAndSave();
};

void TestAnswerSettings::defaults()
{
    SociometricTest test;
    QCOMPARE(test.answers.number.GetValue(), 3);
    QVERIFY(test.answers.subjectsSort.IsSurnameName());
    QVERIFY(!test.answers.IsChangedByUser());
}

void TestAnswerSettings::setFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number"); // 0: refused
    QTest::newRow("lowest") << "1" << 1;
    QTest::newRow("highest") << "10" << 10;
    QTest::newRow("below") << "0" << 0;
    QTest::newRow("above") << "11" << 0;
    QTest::newRow("negative") << "-3" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestAnswerSettings::setFromText()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    SociometricTest test;
    test.choices.SetChoices(1, 3, 1, 2);
    const QString error = ErrorOf([&] { test.answers.number.SetFromText(text); });
    if (number)
    {
        QCOMPARE(error, QString());
        QCOMPARE(test.answers.number.GetValue(), number);
        QCOMPARE(test.choices.AnswerCount(), number);
        QCOMPARE(test.answers.number.IsChangedByUser(), number != 3);
    }
    else
    {
        QCOMPARE(error, InterfaceLanguage::Active().GetError(50060, {1, 10}));
        QCOMPARE(test.answers.number.GetValue(), 3);
        QCOMPARE(test.choices.AnswerCount(), 3);
        QCOMPARE(test.choices.GetChoices(1, 3, 1), 2);
        QVERIFY(!test.answers.IsChangedByUser());
    }
}

void TestAnswerSettings::equalValueChangesNothing()
{
    SociometricTest test;
    test.choices.SetChoices(2, 3, 4, 1);
    test.answers.number.SetFromText(QStringLiteral("3"));
    QVERIFY(!test.answers.IsChangedByUser());
    QCOMPARE(test.choices.GetChoices(2, 3, 4), 1);
}

void TestAnswerSettings::changeAndSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("answ.KalCir");
    SociometricTest test;
    test.answers.number.SetValue(4, true);
    test.answers.subjectsSort.SetNameSurname();
    QVERIFY(test.answers.IsChangedByUser());
    QCOMPARE(test.choices.AnswerCount(), 4);
    test.file.Write(path);
    QVERIFY(!test.answers.IsChangedByUser());

    const QByteArray bytes = TestSupport::ReadFile(path);
    const qint64 start = qFromLittleEndian<qint64>(bytes.constData() + 54);
    const qint64 next = qFromLittleEndian<qint64>(bytes.constData() + 62);
    QCOMPARE(next - start, 5);
    QCOMPARE(bytes.mid(start, 5), TestSupport::Int32(4) + QByteArray(1, '\1'));

    SociometricTest read;
    read.file.Read(path);
    QCOMPARE(read.answers.number.GetValue(), 4);
    QVERIFY(!read.answers.subjectsSort.IsSurnameName());
    QCOMPARE(read.choices.AnswerCount(), 4);
    QVERIFY(!read.IsChangedByUser());
}

KC_TEST_MAIN(TestAnswerSettings)
#include "test_answersettings.moc"
