// The merge of a data-set answer into the list a lobby screen or a table keeps.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// A data-set list is an object whose keys are row positions (decimal text) and whose values are
// rows. An answer removes the rows it names in "voidElements" and brings its "elements"; an
// answer that lists every row ("totalSize" rows) replaces the list.
class Ws_common : public engine::Component {
public:
    static Ws_common* wscommon;

    // The merged list: the cached list itself (rows removed, replaced or added at the end), or a
    // copy of the answer's rows when the cache holds none or the answer is complete, in which case
    // the cache is left as it was. The cache may be an empty handle.
    static engine::Json dataSetOriginListItem(engine::Json originListItem, const engine::Json& payload);

protected:
    void awake() override;
};
