#include "document/filestamp.h"

#include <QDateTime>
#include <QFileInfo>

FileStamp FileStamp::Of(const QString& path)
{
    FileStamp stamp;
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists_ = true;
    stamp.size_ = info.size();
    stamp.modified_ = info.lastModified().toMSecsSinceEpoch();
    return stamp;
}
