#include "document/personalcodes.h"

#include "model/socioerror.h"
#include "subjects/subjectlist.h"

#include <QDataStream>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

namespace
{
// What a typed look-alike stands for.
QChar Representative(QChar c)
{
    switch (c.toUpper().unicode())
    {
    case u'O':
        return u'0';
    case u'I':
    case u'L':
        return u'1';
    case u'Z':
        return u'2';
    case u'S':
        return u'5';
    case u'B':
        return u'8';
    default:
        return c.toUpper();
    }
}

bool InAlphabet(QChar c)
{
    for (qsizetype k = 0; k < PersonalCodes::kAlphabetSize; ++k)
        if (c == QLatin1Char(PersonalCodes::kAlphabet[k]))
            return true;
    return false;
}
} // namespace

bool PersonalCodes::IsCode(const QString& text)
{
    if (text.size() != kLength)
        return false;
    for (const QChar c : text)
        if (!InAlphabet(c))
            return false;
    return true;
}

QStringList PersonalCodes::Load(const TaggedSection& tags, qint32 count)
{
    return SocioError::Guard(
        "PersonalCodes::Load()",
        [&]
        {
            QStringList codes(std::max(count, 0));
            const std::optional<QByteArray> record = tags.Get(kTag);
            if (!record || record->size() < 4)
                return codes;
            QDataStream stream(*record);
            stream.setByteOrder(QDataStream::LittleEndian);
            qint32 stored = 0;
            stream >> stored;
            if (stored < 0 || stored > SubjectList::kMaxSubjects || record->size() < 4 + qint64(stored) * kLength)
                return codes;
            QHash<QString, qint32> holders;
            for (qint32 k = 0; k < std::min(stored, count); ++k)
            {
                const QString code = QString::fromLatin1(record->mid(4 + qsizetype(k) * kLength, kLength));
                if (!IsCode(code))
                    continue;
                // A code two subjects share would open one's ballot for the other.
                if (const auto other = holders.constFind(code); other != holders.constEnd())
                {
                    codes[*other].clear();
                    continue;
                }
                holders.insert(code, k);
                codes[k] = code;
            }
            return codes;
        });
}

void PersonalCodes::Store(TaggedSection& tags, const QStringList& codes, bool byUser)
{
    SocioError::Guard("PersonalCodes::Store()",
                      [&]
                      {
                          bool any = false;
                          QByteArray record;
                          QDataStream stream(&record, QIODevice::WriteOnly);
                          stream.setByteOrder(QDataStream::LittleEndian);
                          stream << qint32(codes.size());
                          for (const QString& code : codes)
                          {
                              const bool valid = IsCode(code);
                              any = any || valid;
                              const QByteArray slot = valid ? code.toLatin1() : QByteArray(kLength, '\0');
                              stream.writeRawData(slot.constData(), int(slot.size()));
                          }
                          if (any)
                              tags.Set(kTag, record, byUser);
                          else
                              tags.Remove(kTag, byUser);
                      });
}

void PersonalCodes::Cut(TaggedSection& tags, qint32 count)
{
    SocioError::Guard("PersonalCodes::Cut()",
                      [&]
                      {
                          const std::optional<QByteArray> record = tags.Get(kTag);
                          if (!record || record->size() <= 4 + qint64(std::max(count, 0)) * kLength)
                              return;
                          Store(tags, Load(tags, count), false);
                      });
}

QString PersonalCodes::Draw(const QStringList& taken)
{
    QRandomGenerator* random = QRandomGenerator::system();
    for (;;)
    {
        QString code;
        for (qsizetype k = 0; k < kLength; ++k)
            code += QLatin1Char(kAlphabet[random->bounded(qint32(kAlphabetSize))]);
        if (!taken.contains(code))
            return code;
    }
}

QStringList PersonalCodes::Completed(const QStringList& codes, const QStringList& avoided)
{
    return SocioError::Guard("PersonalCodes::Completed()",
                             [&]
                             {
                                 QStringList completed = codes;
                                 QStringList taken = codes + avoided;
                                 for (QString& code : completed)
                                     if (!IsCode(code))
                                     {
                                         code = Draw(taken);
                                         taken.append(code);
                                     }
                                 return completed;
                             });
}

QStringList PersonalCodes::Renewed(qint32 count, const QStringList& old)
{
    return Completed(QStringList(std::max(count, 0)), old);
}

QString PersonalCodes::Normalised(const QString& typed)
{
    QString code;
    for (const QChar c : typed)
    {
        if (c == u' ' || c == u'-')
            continue;
        if (code.size() == kLength)
            return {};
        code += Representative(c);
    }
    return IsCode(code) ? code : QString();
}

qint32 PersonalCodes::Find(const QStringList& codes, const QString& typed)
{
    const QByteArray wanted = Normalised(typed).toLatin1();
    if (wanted.size() != kLength)
        return 0;
    quint32 found = 0;
    for (qsizetype k = 0; k < codes.size(); ++k)
    {
        const QByteArray code = codes[k].toLatin1();
        // A subject without a code is known to have none: skipping it tells
        // nothing of the others.
        if (code.size() != kLength)
            continue;
        const quint32 equal = SameBytes(code, wanted);
        found |= quint32(k + 1) & (0u - equal);
    }
    return qint32(found);
}

bool PersonalCodes::SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    quint32 difference = 0;
    for (qsizetype k = 0; k < a.size(); ++k)
        difference |= quint32(quint8(a[k]) ^ quint8(b[k]));
    // 1 when every byte was equal, without a branch on the comparison.
    return ((difference - 1) >> 8) & 1;
}
