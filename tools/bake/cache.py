"""The store of finished work, addressed by what went into it and shared by all checkouts of a machine."""

import contextlib
import fcntl
import hashlib
import os
from pathlib import Path


def default_cache_folder():
    if "KEEPSMASH_BAKE_CACHE" in os.environ:
        return Path(os.environ["KEEPSMASH_BAKE_CACHE"])
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "keepsmash-bake"


def digest(*parts):
    """A key that changes whenever one of the parts does."""
    state = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        state.update(b"%d:" % len(data))
        state.update(data)
    return state.hexdigest()


def write_atomically(path, chunks):
    """Readers see the old file or the whole new one."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    with open(temporary, "wb") as file:
        file.writelines(chunks)
    temporary.replace(path)


class Cache:
    """A folder of files named by key. Deleting the folder is always safe between runs."""

    def __init__(self, folder):
        self.folder = Path(folder)

    def path(self, key):
        return self.folder / key[:2] / key[2:]

    def has(self, key):
        return self.path(key).exists()

    def get(self, key):
        try:
            return self.path(key).read_bytes()
        except FileNotFoundError:
            return None

    def put(self, key, data):
        write_atomically(self.path(key), [data])

    @contextlib.contextmanager
    def working_on(self, key):
        """Makes another run that wants the same result wait for it rather than repeat the work."""
        lock = self.folder / "locks" / key[:3]
        lock.parent.mkdir(parents=True, exist_ok=True)
        with open(lock, "w") as file:
            fcntl.flock(file, fcntl.LOCK_EX)
            yield
