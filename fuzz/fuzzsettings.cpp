// Feeds arbitrary bytes to the program as its settings file, then reads
// every setting the core reads at start: the interface language and the
// palette. Whatever the file holds, the language is one the program speaks
// and its texts are texts, never an error about the language.

#include "fuzz/fuzzsupport.h"
#include "language/settings.h"
#include "picture/palette.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    FuzzSupport::Initialize();
    // Failures of the store are reported, not shown: nothing to see here.
    Settings::SetReporter([](const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace FuzzSupport;
    // A folder of its own for every input: the settings library keeps the
    // files it has read, and the same name with the same size and time
    // would be taken for the file it already knows.
    static QTemporaryDir root;
    static int run = 0;
    const QString home = root.path() + QStringLiteral("/%1").arg(++run);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
    QDir().mkpath(QFileInfo(Settings::FilePath()).path());
    QFile file(Settings::FilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(Bytes(data, size)) != qint64(size))
        std::abort();
    file.close();

    {
        InterfaceLanguage language(InterfaceLanguage::Store::LoadOnly);
        const int chosen = language.GetLanguage();
        if (chosen != InterfaceLanguage::English && chosen != InterfaceLanguage::Italian)
            Fail(QStringLiteral("the settings chose language %1, which the program does not speak").arg(chosen));
        if (language.GetText(10000) != InterfaceLanguage::GetTextEnglish(10000) &&
            language.GetText(10000) != InterfaceLanguage::GetTextItalian(10000))
            Fail(QStringLiteral("a text reads \"%1\"").arg(language.GetText(10000)));
        Palette::Load();
    }
    QDir(home).removeRecursively();
    return 0;
}
