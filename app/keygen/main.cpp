#include <sys/stat.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "engine/core/DataFile.h"
#include "engine/crypto/RsaKeys.h"

namespace {

namespace fs = std::filesystem;

// A new file of that mode, renamed over the old one: never written through a link or into a file
// that others could read before its mode narrowed.
bool WriteFile(const fs::path& path, const std::string& text, mode_t mode) {
    std::string error;
    if (engine::DataFile::Replace(path.string(), text, error, mode)) return true;
    std::fprintf(stderr, "morphlet-keygen: %s\n", error.c_str());
    return false;
}

}  // namespace

// Writes a key pair for the local store: store-private.pem for store.private_key_file, and
// store-public.txt holding the Base64 public key for store.public_key.
int main(int argc, char** argv) {
    std::string out;
    int bits = 2048;
    bool force = false;
    CLI::App cli{"morphlet-keygen: a key pair that signs and checks the local store's receipts"};
    cli.add_option("--out", out, "Folder for store-private.pem and store-public.txt")->required();
    cli.add_option("--bits", bits, "RSA key size; 2048 gives the 392-character public key")
        ->check(CLI::IsMember({2048, 3072, 4096}));
    cli.add_flag("--force", force, "Replace keys already in the folder");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help prints and succeeds; a refused line exits with 2, as the game's does.
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::fprintf(stderr, "morphlet-keygen: %s\nRun 'morphlet-keygen --help' for the options.\n",
                     e.what());
        return 2;
    }

    const fs::path dir(out);
    const fs::path privatePath = dir / "store-private.pem";
    const fs::path publicPath = dir / "store-public.txt";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "morphlet-keygen: cannot make the folder %s\n", dir.c_str());
        return 1;
    }
    if (!force && (fs::exists(privatePath, ec) || fs::exists(publicPath, ec))) {
        std::fprintf(stderr, "morphlet-keygen: %s already holds a key pair; --force replaces it\n",
                     dir.c_str());
        return 1;
    }
    const std::optional<engine::RsaPrivateKey> key = engine::RsaPrivateKey::Generate(bits);
    const std::string pem = key ? key->ToPem() : std::string();
    const std::string publicKey = key ? key->PublicKeyBase64Der() : std::string();
    if (pem.empty() || publicKey.empty()) {
        std::fprintf(stderr, "morphlet-keygen: OpenSSL could not make an RSA key\n");
        return 1;
    }
    // The private key is for the owner alone from the first byte on.
    if (!WriteFile(privatePath, pem, 0600) || !WriteFile(publicPath, publicKey + "\n", 0644)) {
        std::fprintf(stderr, "morphlet-keygen: cannot write the keys into %s\n", dir.c_str());
        return 1;
    }
    std::printf("wrote %s (store.private_key_file) and %s (store.public_key, %zu characters)\n",
                privatePath.c_str(), publicPath.c_str(), publicKey.size());
    return 0;
}
