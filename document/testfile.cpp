#include "document/testfile.h"

#include "model/filereader.h"
#include "model/filestream.h"
#include "model/filewriter.h"
#include "model/socioerror.h"
#include "model/testfilesection.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <memory>

const QString TestFile::kMagic = QStringLiteral("Zelvor71Kaleidocircle");

namespace
{
// Keeps the stream pointer set exactly while one operation runs.
class StreamScope
{
public:
    StreamScope(FileStream*& member, FileStream& stream) : member_(member) { member_ = &stream; }
    ~StreamScope() { member_ = nullptr; }
    StreamScope(const StreamScope&) = delete;
    StreamScope& operator=(const StreamScope&) = delete;

private:
    FileStream*& member_;
};
} // namespace

TestFile::TestFile(TestFileContents& test) : test_(test)
{
}

void TestFile::New()
{
    SocioError::Guard("DFileKalCir::New()", [&] { fileName_.clear(); });
}

void TestFile::Write(const QString& path)
{
    SocioError::Guard("DFileKalCir::Write()",
                      [&]
                      {
                          QBuffer buffer;
                          buffer.open(QIODevice::ReadWrite);
                          FileStream stream(&buffer, path, /*deferSaved=*/true);
                          WriteTo(stream);
                          FileWriter::Write(path, buffer.data());
                          // Only a file that is safely on the disk makes the test unchanged.
                          stream.CommitSaved();
                          fileName_ = path;
                      });
}

QByteArray TestFile::ToBytes()
{
    // Never committed: the test stays as changed as it was.
    return SocioError::Guard("DFileKalCir::Write()", [&] { return WriteInMemory(false); });
}

void TestFile::MarkUnchanged()
{
    // The elements that the writer saves are exactly those whose change
    // states count: clearing them the writer's way keeps the two in step.
    SocioError::Guard("DFileKalCir::MarkUnchanged()", [&] { WriteInMemory(true); });
}

QByteArray TestFile::WriteInMemory(bool commitSaved)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    FileStream stream(&buffer, fileName_, /*deferSaved=*/true);
    WriteTo(stream);
    if (commitSaved)
        stream.CommitSaved();
    return buffer.data();
}

void TestFile::WriteTo(FileStream& stream)
{
    QByteArray magic(kMagic.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(kMagic.utf16(), kMagic.size(), magic.data());
    const QByteArray table(TestFileSection::kSlots * 8, '\0');
    if (!stream.Write(magic.constData(), magic.size()) || !stream.WriteInt32(kVersion) ||
        !stream.Write(table.constData(), table.size()))
        throw SocioError(60000, {"DFileKalCir::Write()"});
    test_.SectionsToFile(stream);
}

void TestFile::Read(const QString& path)
{
    SocioError::Guard("DFileKalCir::Read()", [&] { ReadPart(path, Part::Whole); });
}

void TestFile::ReadOnlyQuestions(const QString& path)
{
    SocioError::Guard("DFileKalCir::ReadOnlyQuestions()", [&] { ReadPart(path, Part::Questions); });
}

void TestFile::ReadOnlySubjects(const QString& path)
{
    SocioError::Guard("DFileKalCir::ReadOnlySubjects()", [&] { ReadPart(path, Part::Subjects); });
}

void TestFile::Read(QIODevice& device, const QString& name)
{
    SocioError::Guard("DFileKalCir::Read()", [&] { ReadPart(device, name, Part::Whole); });
}

void TestFile::ReadOnlyQuestions(QIODevice& device, const QString& name)
{
    SocioError::Guard("DFileKalCir::ReadOnlyQuestions()", [&] { ReadPart(device, name, Part::Questions); });
}

void TestFile::ReadOnlySubjects(QIODevice& device, const QString& name)
{
    SocioError::Guard("DFileKalCir::ReadOnlySubjects()", [&] { ReadPart(device, name, Part::Subjects); });
}

void TestFile::ReadPart(const QString& path, Part part)
{
    QFile file;
    FileReader::Open(file, path);
    ReadPart(file, path, part);
}

void TestFile::ReadPart(QIODevice& device, const QString& path, Part part)
{
    // Nothing valid is that large: refuse it before it costs any memory.
    if (device.size() > MaxFileSize())
        throw SocioError(60020, {path});
    FileStream stream(&device, path);
    StreamScope scope(stream_, stream);

    ReadHeader();
    ReadVersion();

    test_.TakeFromFile(stream, version_, part);
    if (part == Part::Whole)
        fileName_ = path;
}

void TestFile::ReadHeader()
{
    char bytes[42];
    if (!stream_ || !stream_->Read(bytes, sizeof bytes))
        throw SocioError(60010, {"DFileKalCir::ReadHeader()"});
    QString magic(21, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes, 21, magic.data());
    magic_ = magic;
    if (magic_ != kMagic)
        throw SocioError(60020, {stream_->Path()});
}

void TestFile::ReadVersion()
{
    qint32 version = 0;
    if (!stream_ || !stream_->ReadInt32(version))
        throw SocioError(60010, {"DFileKalCir::ReadVersion()"});
    version_ = version;
    if (version_ != 1 && version_ != 2)
        throw SocioError(60030);
}
