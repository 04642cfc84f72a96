#include "pages/commands/wholetestcommand.h"

#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"

#include <QBuffer>

void WholeTestCommand::Run(SociometricTest& test, int textId, const std::function<void()>& change, const Push& push)
{
    QByteArray before = test.file.ToBytes();
    auto record = [&]
    {
        QByteArray after = test.file.ToBytes();
        if (after != before)
            push(new WholeTestCommand(test, textId, std::move(before), std::move(after)));
    };
    try
    {
        change();
    }
    catch (...)
    {
        record();
        throw;
    }
    record();
}

WholeTestCommand::WholeTestCommand(SociometricTest& test, int textId, QByteArray before, QByteArray after)
    : test_(test), before_(std::move(before)), after_(std::move(after))
{
    SetText(textId);
}

void WholeTestCommand::redo()
{
    if (applied_)
    {
        applied_ = false;
        return;
    }
    Restore(after_);
}

void WholeTestCommand::Restore(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The test keeps its file name; the bytes are read as a file of its own.
    test_.file.Read(buffer, test_.file.FileName());
    // Read as from a file, every part counts as saved: the step is the
    // user's, and whether it lands on the saved state is the history's call.
    test_.MarkChangedByUser();
}
