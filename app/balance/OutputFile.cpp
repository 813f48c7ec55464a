#include "app/balance/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace balance {

bool WriteWhole(const std::string& path, const std::string& text, std::string* error) {
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) out << text;
        out.flush();
        if (!out) {
            if (error) *error = std::strerror(errno);
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        if (error) *error = std::strerror(errno);
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace balance
