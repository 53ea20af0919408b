// The devserver's reader of signed form bodies: whatever it takes, written again as the client
// writes a form, reads back into the same fields; and a number it takes is one it writes back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/web/www_form.h"
#include "tools/devserver/signed_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (const auto number = devserver::SignedForm::Integer(body)) {
        kr_fuzz::Check(devserver::SignedForm::Integer(std::to_string(*number)) == number);
    }
    const auto fields = devserver::SignedForm::Read(body);
    if (!fields) return 0;
    web::WWWForm form;
    for (const auto& [name, value] : *fields) form.AddField(name, value);
    const auto again = devserver::SignedForm::Read(form.Data());
    kr_fuzz::Check(again && *again == *fields);
    return 0;
}
