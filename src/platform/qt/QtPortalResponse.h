#pragma once

#include <QEventLoop>
#include <QObject>
#include <QVariantMap>

namespace tarvik {

// Waits for the desktop portal's answer to one request (the Response signal of its request
// object). A QObject with a slot: QtDBus hands signals of other programs to slots only.
class QtPortalResponse final : public QObject {
    Q_OBJECT

public:
    // Returns once the answer came, or when the program's event loops are told to quit.
    void Wait()
    {
        if (!answered_)
            loop_.exec();
    }
    bool Answered() const { return answered_; }
    uint Response() const { return response_; }
    const QVariantMap& Results() const { return results_; }

public Q_SLOTS:
    void Take(uint response, const QVariantMap& results)
    {
        response_ = response;
        results_ = results;
        answered_ = true;
        loop_.quit();
    }

private:
    QEventLoop loop_;
    bool answered_ = false;
    uint response_ = 0;
    QVariantMap results_;
};

} // namespace tarvik
