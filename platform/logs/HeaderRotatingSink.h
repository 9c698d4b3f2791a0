#ifndef UTILITY_LOGS_HEADERROTATINGSINK_H
#define UTILITY_LOGS_HEADERROTATINGSINK_H

#include <spdlog/details/file_helper.h>
#include <spdlog/sinks/base_sink.h>

#include <cstddef>
#include <mutex>
#include <string>

namespace utility {
namespace logs {

// A size-rotating file sink that starts every new, rotated or emptied file
// with a header. Files are named as spdlog's rotating_file_sink names them:
// "log.log", "log.1.log", "log.2.log", ... Throws spdlog::spdlog_ex when the
// file cannot be opened or written.
class HeaderRotatingSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    // maxSize 0 never rotates; maxFiles 0 keeps no rotated files.
    HeaderRotatingSink(std::string fileName, std::size_t maxSize, std::size_t maxFiles,
                       std::string header);

    void setHeader(std::string header);
    // Empties the current file and writes the header again.
    void truncate();
    const std::string &fileName() const { return m_fileName; }

    static std::string rotatedName(const std::string &fileName, std::size_t index);

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override;
    void flush_() override;

private:
    void ensureOpen();
    void rotate();
    void writeHeader();

    const std::string m_fileName;
    const std::size_t m_maxSize;
    const std::size_t m_maxFiles;
    std::string m_header;
    std::size_t m_size = 0;
    std::size_t m_headerSize = 0;
    bool m_open = false;
    spdlog::details::file_helper m_file;
};

} // namespace logs
} // namespace utility

#endif // UTILITY_LOGS_HEADERROTATINGSINK_H
