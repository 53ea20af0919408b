// `IQueueablePage`: the controller of a page that may be opened from the pager's page queue.
// `BeforeActivation` runs before the page is asked for, `Activated` right after the request.
#pragma once

class IQueueablePage {
public:
    virtual ~IQueueablePage() = default;
    virtual void BeforeActivation() = 0;
    virtual void Activated() = 0;
};
