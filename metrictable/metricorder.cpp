#include "metrictable/metricorder.h"

#include "model/socioerror.h"

void MetricOrder::Update(int index)
{
    SocioError::Guard("DGraphMetOrder::Update()", [&] { Choose(index); });
}
