#include "collect/ballotform.h"

#include "answers/answerpick.h"
#include "collect/ballotcontent.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace
{
bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::optional<QString> Decoded(QByteArray part)
{
    part.replace('+', ' ');
    for (qsizetype i = 0; i < part.size(); ++i)
        if (part[i] == '%' && (i + 2 >= part.size() || !IsHex(part[i + 1]) || !IsHex(part[i + 2])))
            return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(QByteArray::fromPercentEncoding(part));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// A subject's number as the page writes it: digits only, no sign or space.
qint32 Number(const QString& value)
{
    if (value.isEmpty() || value.size() > 3)
        return -1;
    for (const QChar c : value)
        if (c < u'0' || c > u'9')
            return -1;
    return value.toInt();
}
} // namespace

QString BallotForm::FieldName(qint32 question, qint32 answer)
{
    return QStringLiteral("q%1a%2").arg(question).arg(answer);
}

std::optional<QHash<QString, QString>> BallotForm::Fields(const QByteArray& body)
{
    QHash<QString, QString> fields;
    if (body.isEmpty())
        return fields;
    for (const QByteArray& pair : body.split('&'))
    {
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            return std::nullopt;
        const std::optional<QString> name = Decoded(pair.left(equals));
        const std::optional<QString> value = Decoded(pair.mid(equals + 1));
        if (!name || !value || fields.contains(*name))
            return std::nullopt;
        fields.insert(*name, *value);
    }
    return fields;
}

BallotForm::Reading BallotForm::Choices(const QHash<QString, QString>& fields, const BallotContent& content,
                                        qint32 subject)
{
    const qint32 questions = qint32(content.Questions().size());
    const qint32 answers = content.Answers();
    Reading reading;
    reading.choices = QList<QList<qint32>>(questions, QList<qint32>(answers, 0));
    static const QRegularExpression answerField(QStringLiteral("^q([1-9][0-9]{0,2})a([1-9][0-9]{0,2})$"));
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
    {
        if (field.key() == QLatin1String(kCode) || field.key() == QLatin1String(kToken))
            continue;
        const QRegularExpressionMatch match = answerField.match(field.key());
        if (!match.hasMatch())
            return {reading.choices, {Refusal::Kind::UnknownField}};
        const qint32 q = match.captured(1).toInt();
        const qint32 r = match.captured(2).toInt();
        if (q > questions || r > answers)
            return {reading.choices, {Refusal::Kind::PastBallot, q, r}};
        if (field.value().isEmpty())
            continue;
        const qint32 chosen = Number(field.value());
        if (chosen < 1)
            return {reading.choices, {Refusal::Kind::NotListed, q, r}};
        reading.choices[q - 1][r - 1] = chosen;
    }
    // In reading order, so that the pupil hears of the first fault on the page.
    for (qint32 q = 1; q <= questions; ++q)
        for (qint32 r = 1; r <= answers; ++r)
        {
            const qint32 chosen = reading.choices[q - 1][r - 1];
            if (chosen == 0)
                continue;
            const AnswerPick::Refusal refusal = AnswerPick::Check(subject, chosen, r, reading.choices[q - 1]);
            if (refusal.kind == AnswerPick::Refusal::Kind::Self)
                reading.refusal = {Refusal::Kind::Self, q, r};
            else if (!content.IsListed(chosen))
                reading.refusal = {Refusal::Kind::NotListed, q, r};
            else if (refusal.kind == AnswerPick::Refusal::Kind::Repeated)
                reading.refusal = {Refusal::Kind::Repeated, q, r, chosen};
            if (reading.refusal)
                return reading;
        }
    return reading;
}
