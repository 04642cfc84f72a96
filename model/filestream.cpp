#include "model/filestream.h"

#include "model/changestate.h"
#include "model/fileerror.h"

#include <QFileDevice>

#include <QtEndian>

FileStream::FileStream(QIODevice* device, const QString& path, bool deferSaved)
    : device_(device), path_(path), deferSaved_(deferSaved)
{
}

bool FileStream::Write(const void* data, qint64 size)
{
    return device_->write(static_cast<const char*>(data), size) == size;
}

bool FileStream::Read(void* data, qint64 size)
{
    if (size >= 0 && device_->read(static_cast<char*>(data), size) == size)
        return true;
    // A file the system fails to read is no damaged file: say which and why.
    const auto* file = qobject_cast<const QFileDevice*>(device_);
    if (file && file->error() == QFileDevice::ReadError)
        throw FileError::Error(FileError::Action::Read, path_, file->errorString());
    return false;
}

bool FileStream::WriteInt32(qint32 value)
{
    const qint32 le = qToLittleEndian(value);
    return Write(&le, sizeof le);
}

bool FileStream::ReadInt32(qint32& value)
{
    qint32 le = 0;
    if (!Read(&le, sizeof le))
        return false;
    value = qFromLittleEndian(le);
    return true;
}

bool FileStream::WriteInt64(qint64 value)
{
    const qint64 le = qToLittleEndian(value);
    return Write(&le, sizeof le);
}

bool FileStream::ReadInt64(qint64& value)
{
    qint64 le = 0;
    if (!Read(&le, sizeof le))
        return false;
    value = qFromLittleEndian(le);
    return true;
}

bool FileStream::Seek(qint64 position)
{
    return position >= 0 && device_->seek(position);
}

qint64 FileStream::Position() const
{
    return device_->pos();
}

qint64 FileStream::Size() const
{
    return device_->size();
}

qint64 FileStream::Remaining() const
{
    return device_->size() - device_->pos();
}

void FileStream::Saved(ChangeState& change)
{
    if (deferSaved_)
        pending_.push_back(&change);
    else
        change.Saved();
}

void FileStream::CommitSaved()
{
    for (ChangeState* change : pending_)
        change->Saved();
    pending_.clear();
}
