#include "language/interfacelanguage.h"

#include "language/languagetable.h"
#include "language/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace
{
InterfaceLanguage* g_active = nullptr;

const LanguageEntry* Find(int id)
{
    const LanguageEntry* end = kLanguageTable + kLanguageTableSize;
    const LanguageEntry* it =
        std::lower_bound(kLanguageTable, end, id, [](const LanguageEntry& e, int key) { return e.id < key; });
    return it != end && it->id == id ? it : nullptr;
}

const QString kSection = QStringLiteral("Options");
const QString kKey = QStringLiteral("Language");
} // namespace

InterfaceLanguage::InterfaceLanguage(Store store) : store_(store), previous_(g_active)
{
    g_active = this;
    if (store_ != Store::Off)
        Load();
}

InterfaceLanguage::InterfaceLanguage(int language) : language_(language), previous_(g_active)
{
    g_active = this;
}

InterfaceLanguage::~InterfaceLanguage()
{
    if (store_ == Store::LoadAndSave)
        Save();
    if (g_active == this)
        g_active = previous_;
}

InterfaceLanguage& InterfaceLanguage::Active()
{
    if (g_active)
        return *g_active;
    static InterfaceLanguage* fallback = []
    {
        auto* english = new InterfaceLanguage(English);
        g_active = english->previous_; // the fallback never becomes active itself
        return english;
    }();
    return *fallback;
}

QString InterfaceLanguage::GetText(int id) const
{
    switch (language_)
    {
    case English:
        return GetTextEnglish(id);
    case Italian:
        return GetTextItalian(id);
    default:
        return QStringLiteral("Language \"%1\" not supported in DLanguage::GetStr()!").arg(language_);
    }
}

QString InterfaceLanguage::GetTextEnglish(int id)
{
    if (const LanguageEntry* e = Find(id))
        return QString::fromUtf16(e->eng);
    return QStringLiteral("Invalid error code \"%1\" in DLanguage::GetStrEng()!").arg(id);
}

QString InterfaceLanguage::GetTextItalian(int id)
{
    if (const LanguageEntry* e = Find(id))
        return QString::fromUtf16(e->ita);
    return QStringLiteral("Invalid error code \"%1\" in DLanguage::GetStrIta()!").arg(id);
}

bool InterfaceLanguage::Format(const QString& text, const MessageArguments& args, QString& result)
{
    result.clear();
    result.reserve(text.size() + 16);
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        const QChar c = text[i];
        if (c == QLatin1Char('%') && i + 1 < text.size())
        {
            const QChar kind = text[i + 1];
            if (kind == QLatin1Char('d') || kind == QLatin1Char('s'))
            {
                if (next >= args.size())
                    return false;
                const MessageArgument& arg = args[next++];
                if (arg.IsInt() != (kind == QLatin1Char('d')))
                    return false;
                result += arg.IsInt() ? QString::number(arg.Int()) : arg.Text();
                ++i;
                continue;
            }
        }
        result += c;
    }
    return true;
}

QString InterfaceLanguage::Formatted(int id, const MessageArguments& args, const char* function) const
{
    QString result;
    if (Format(GetText(id), args, result))
        return result;
    return QStringLiteral("Unexpected error in DLanguage::%1(), code %2!").arg(QLatin1String(function)).arg(id);
}

QString InterfaceLanguage::GetError(int id, const MessageArguments& args) const
{
    return Formatted(id, args, "GetErr");
}

QString InterfaceLanguage::GetMessage(int id, const MessageArguments& args) const
{
    return Formatted(id, args, "GetMsg");
}

QString InterfaceLanguage::GetHelpFile() const
{
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    QString name;
    switch (language_)
    {
    case English:
        name = QStringLiteral("Kaleidocircle-eng.pdf");
        break;
    case Italian:
        name = QStringLiteral("Kaleidocircle-ita.pdf");
        break;
    default:
        return dir;
    }
    // Beside the executable in a build; an installed program keeps its
    // guides with the other documentation, away from the programs.
    const QString installed = QDir::cleanPath(dir + QStringLiteral("../share/doc/kaleidocircle/") + name);
    if (!QFileInfo::exists(dir + name) && QFileInfo::exists(installed))
        return installed;
    return dir + name;
}

QStringList InterfaceLanguage::Names()
{
    return {QStringLiteral("English"), QStringLiteral("Italiano")};
}

void InterfaceLanguage::Load()
{
    Settings registry(store_ == Store::LoadOnly ? Settings::Use::ReadQuietly : Settings::Use::ReadAndWrite);
    const int stored = registry.ReadInt(kSection, kKey, English);
    // A settings file of a later version, or edited by hand, may name a
    // language this build does not speak: every text would be a complaint.
    language_ = stored >= 0 && stored < Names().size() ? stored : English;
}

void InterfaceLanguage::Save() const
{
    Settings registry;
    registry.WriteInt(kSection, kKey, language_);
}

QString InterfaceLanguage::DateText(const QDate& date, bool longForm) const
{
    const bool italian = IsItalian();
    return QLocale(italian ? QLocale::Italian : QLocale::English, italian ? QLocale::Italy : QLocale::UnitedKingdom)
        .toString(date, longForm ? QLocale::LongFormat : QLocale::ShortFormat);
}
