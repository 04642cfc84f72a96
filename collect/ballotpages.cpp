#include "collect/ballotpages.h"

#include "collect/ballotcontent.h"
#include "collect/ballotform.h"
#include "language/interfacelanguage.h"

#include <QStringList>

QString BallotPages::Text(int language, int id)
{
    return language == InterfaceLanguage::Italian ? InterfaceLanguage::GetTextItalian(id)
                                                  : InterfaceLanguage::GetTextEnglish(id);
}

QString BallotPages::Message(int language, int id, const MessageArguments& args)
{
    QString result;
    InterfaceLanguage::Format(Text(language, id), args, result);
    return result;
}

using BallotPages::Message;
using BallotPages::Text;

namespace
{
// The start of every page and its end: the page's language, a viewport for
// phones, the server's own style sheet and nothing else from anywhere.
QString Head(int language)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                          "<meta name=\"referrer\" content=\"no-referrer\">\n"
                          "<title>%2</title>\n<link rel=\"stylesheet\" href=\"%3\">\n</head>\n<body>\n<main>\n")
        .arg(language == InterfaceLanguage::Italian ? QStringLiteral("it") : QStringLiteral("en"),
             BallotPages::Escaped(Text(language, 37700)), QLatin1String(BallotPages::kStylePath));
}

QByteArray Page(const QString& head, const QString& body)
{
    return (head + body + QStringLiteral("</main>\n</body>\n</html>\n")).toUtf8();
}

QString ProblemLine(const QString& problem)
{
    return problem.isEmpty()
               ? QString()
               : QStringLiteral("<p class=\"problem\" role=\"alert\">%1</p>\n").arg(BallotPages::Escaped(problem));
}

QString StartLink(int language)
{
    return QStringLiteral("<p><a href=\"%1\">%2</a></p>\n")
        .arg(QLatin1String(BallotPages::kCodePath), BallotPages::Escaped(Text(language, 37820)));
}
} // namespace

int BallotPages::Language(const QByteArray& acceptLanguage, int fallback)
{
    int best = fallback;
    double bestWeight = 0;
    for (const QByteArray& item : acceptLanguage.split(','))
    {
        const QList<QByteArray> parts = item.split(';');
        const QByteArray tag = parts.first().trimmed().toLower();
        const QByteArray primary = tag.left(tag.indexOf('-') < 0 ? tag.size() : tag.indexOf('-'));
        int language = -1;
        if (primary == "en")
            language = InterfaceLanguage::English;
        else if (primary == "it")
            language = InterfaceLanguage::Italian;
        if (language < 0)
            continue;
        double weight = 1;
        for (qsizetype k = 1; k < parts.size(); ++k)
        {
            const QByteArray parameter = parts[k].trimmed();
            if (parameter.startsWith("q="))
            {
                bool ok = false;
                weight = parameter.mid(2).toDouble(&ok);
                if (!ok || weight < 0 || weight > 1)
                    weight = 0;
            }
        }
        if (weight > bestWeight)
        {
            best = language;
            bestWeight = weight;
        }
    }
    return best;
}

QString BallotPages::Escaped(const QString& text)
{
    return text.toHtmlEscaped().replace(u'\'', QLatin1String("&#39;"));
}

QByteArray BallotPages::CodePage(int language, const QString& problem)
{
    return Page(Head(language),
                QStringLiteral("<h1>%1</h1>\n%2<form method=\"get\" action=\"%3\">\n"
                               "<p><label for=\"code\">%4</label></p>\n<p class=\"hint\">%5</p>\n"
                               "<p><input id=\"code\" name=\"%6\" type=\"text\" maxlength=\"20\" autocomplete=\"off\" "
                               "autocapitalize=\"characters\" autocorrect=\"off\" spellcheck=\"false\" required></p>\n"
                               "<p><button type=\"submit\">%7</button></p>\n</form>\n")
                    .arg(Escaped(Text(language, 37700)), ProblemLine(problem), QLatin1String(kBallotPath),
                         Escaped(Text(language, 37710)), Escaped(Text(language, 37720)),
                         QLatin1String(BallotForm::kCode), Escaped(Text(language, 37730))));
}

QByteArray BallotPages::Ballot(int language, const BallotContent& content, qint32 subject, const QString& token,
                               const QList<QList<qint32>>& selected, const QString& problem)
{
    const BallotContent::Subject& pupil = content.SubjectAt(subject);
    const QString greeting =
        pupil.name.isEmpty() ? Message(language, 37750, {subject}) : Message(language, 37740, {pupil.name});
    QString body =
        QStringLiteral("<h1>%1</h1>\n%2<p>%3</p>\n<form method=\"post\" action=\"%4\">\n")
            .arg(Escaped(greeting), ProblemLine(problem), Escaped(Text(language, 37760)), QLatin1String(kBallotPath));
    body += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">\n")
                .arg(QLatin1String(BallotForm::kCode), Escaped(pupil.code));
    body += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">\n")
                .arg(QLatin1String(BallotForm::kToken), Escaped(token));
    const QList<qint32> classmates = content.Choosable(subject);
    for (qint32 q = 1; q <= qint32(content.Questions().size()); ++q)
    {
        body += QStringLiteral("<fieldset>\n<legend>%1</legend>\n<p class=\"question\">%2</p>\n")
                    .arg(Escaped(Message(language, 37770, {q})), Escaped(content.Questions()[q - 1]));
        for (qint32 r = 1; r <= content.Answers(); ++r)
        {
            const QString field = BallotForm::FieldName(q, r);
            const qint32 chosen = q <= selected.size() && r <= selected[q - 1].size() ? selected[q - 1][r - 1] : 0;
            body += QStringLiteral("<p><label for=\"%1\">%2</label>\n<select id=\"%1\" name=\"%1\">\n"
                                   "<option value=\"\"></option>\n")
                        .arg(field, Escaped(Message(language, 37780, {r})));
            for (const qint32 k : classmates)
                body += QStringLiteral("<option value=\"%1\"%2>%3</option>\n")
                            .arg(QString::number(k), k == chosen ? QStringLiteral(" selected") : QString(),
                                 Escaped(content.SubjectAt(k).name));
            body += QStringLiteral("</select></p>\n");
        }
        body += QStringLiteral("</fieldset>\n");
    }
    body += QStringLiteral("<p><button type=\"submit\">%1</button></p>\n</form>\n").arg(Escaped(Text(language, 37790)));
    return Page(Head(language), body);
}

QByteArray BallotPages::Thanks(int language)
{
    return Page(
        Head(language),
        QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n").arg(Escaped(Text(language, 37800)), Escaped(Text(language, 37810))) +
            StartLink(language));
}

QByteArray BallotPages::Problem(int language, const QString& problem)
{
    return Page(Head(language), QStringLiteral("<h1>%1</h1>\n").arg(Escaped(Text(language, 37700))) +
                                    ProblemLine(problem) + StartLink(language));
}

QByteArray BallotPages::StyleSheet()
{
    // Large type and full-width controls for a finger on a small screen; a
    // column no wider than reads well on a large one.
    return QByteArrayLiteral(
        "body{margin:0;font-family:sans-serif;font-size:18px;line-height:1.4;color:#111;background:#fff}\n"
        "main{max-width:40em;margin:0 auto;padding:1em}\n"
        "h1{font-size:1.5em;margin:.5em 0}\n"
        "fieldset{border:1px solid #999;border-radius:4px;margin:1em 0;padding:.5em 1em}\n"
        "legend{font-weight:bold;padding:0 .3em}\n"
        ".question{white-space:pre-line;font-size:1.1em}\n"
        ".hint{color:#444}\n"
        ".problem{border-left:4px solid #b00;background:#fee;padding:.5em 1em}\n"
        "label{display:block;margin-bottom:.2em}\n"
        "select,input,button{width:100%;box-sizing:border-box;font-size:1em;padding:.5em}\n"
        "input{text-transform:uppercase;letter-spacing:.2em}\n"
        "button{margin-top:.5em}\n");
}
