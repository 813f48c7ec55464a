// The local store's books in the data folder, as another program (or a damaged disk) may leave them:
// loaded, and a purchase added and finished on top of whatever they held.
#include <fstream>

#include "FuzzSupport.h"
#include "platform/sdk/LocalStoreRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = FuzzText(data, size);
    if (FuzzFolder().empty()) return 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(FuzzFolder(), ec))
        std::filesystem::remove(e.path(), ec);  // the books moved aside by the last input
    const std::string file = FuzzFolder() + "/transactions.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
    platform::LocalStoreRecords books(file);
    books.Load();
    const std::string id = books.NextId();
    platform::LocalStoreRecords::Transaction t;
    t.id = id;
    t.productId = "com.example.morphlet.coins_1";
    t.receipt = "r";
    if (books.Add(t)) books.Finish(id);
    for (const auto& held : books.transactions())
        if (held.id.empty() && held.productId.empty() && held.receipt.empty() && held.finished)
            __builtin_trap();
    return 0;
}
