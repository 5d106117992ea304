#!/usr/bin/python3
"""Reads a workbook with xlrd, touching every cell; prints the seconds taken and the peak memory (KiB)."""
import resource
import sys
import time

import xlrd

zacatek = time.perf_counter()
kniha = xlrd.open_workbook(sys.argv[1])
list_ = kniha.sheet_by_index(0)
bunek = sum(1 for r in range(list_.nrows) for _ in list_.row_values(r))
cas = time.perf_counter() - zacatek
print(f"{cas:.4f} {resource.getrusage(resource.RUSAGE_SELF).ru_maxrss} {bunek}")
