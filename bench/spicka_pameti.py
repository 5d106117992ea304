#!/usr/bin/python3
"""Runs a command with its output discarded and prints its peak memory (KiB)."""
import resource
import subprocess
import sys

subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
