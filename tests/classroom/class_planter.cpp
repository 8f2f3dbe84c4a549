// Another pupil trying to read a pupil's data through the names beside theirs in a class
// folder, in a process of her own, for the tests of a folder shared by several users:
//   classroom_planter CLASS_FOLDER STOP_FILE NAME...
// makes each NAME in CLASS_FOLDER with O_CREAT|O_EXCL and mode 0666 over and over until
// STOP_FILE exists: each stays a moment, to be there should the pupil's game open the name;
// one that is still empty then is removed and made again, one that is not is kept. Prints how
// many files she made and how many she kept with bytes in them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4)
        return 100;
    const std::string folder = argv[1];
    const std::string stop = argv[2];
    std::vector<std::string> names;
    for (int i = 3; i < argc; ++i)
        names.push_back(folder + "/" + argv[i]);
    std::vector<bool> kept(names.size(), false);
    long made = 0;
    int keptWithBytes = 0;
    while (access(stop.c_str(), F_OK) != 0) {
        std::vector<int> open(names.size(), -1);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (kept[i])
                continue;
            open[i] = ::open(names[i].c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            made += open[i] >= 0 ? 1 : 0;
        }
        usleep(500);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (open[i] < 0)
                continue;
            struct stat status {};
            if (fstat(open[i], &status) == 0 && status.st_size > 0) {
                kept[i] = true;
                ++keptWithBytes;
            } else {
                unlink(names[i].c_str());
            }
            close(open[i]);
        }
    }
    std::printf("made %ld kept %d\n", made, keptWithBytes);
    return 0;
}
