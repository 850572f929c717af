// Just enough of Foundation for the generated classes to be checked under the
// modern runtime's rules (ARC, automatic synthesis): GNUstep's own headers do
// not parse with -fobjc-arc. Only what the generated code sends or names is
// declared, so a template that starts using anything else fails the check.
#include <stdint.h>

typedef signed char BOOL;
typedef long NSInteger;
typedef unsigned long NSUInteger;

// As Apple's objc.h defines them outside C++.
#define nil ((void*)0)
#define Nil ((void*)0)

@interface NSObject
+ (instancetype)alloc;
+ (Class)class;
- (instancetype)init;
- (BOOL)isKindOfClass:(Class)aClass;
@end

@interface NSString : NSObject
@end

@interface NSMutableString : NSString
+ (instancetype)stringWithString:(NSString*)string;
@end

@interface NSNull : NSObject
+ (NSNull*)null;
@end

@interface NSNumber : NSObject
- (char)charValue;
- (unsigned char)unsignedCharValue;
- (short)shortValue;
- (unsigned short)unsignedShortValue;
- (int)intValue;
- (unsigned int)unsignedIntValue;
- (long)longValue;
- (unsigned long)unsignedLongValue;
- (long long)longLongValue;
- (unsigned long long)unsignedLongLongValue;
- (float)floatValue;
- (double)doubleValue;
- (NSInteger)integerValue;
- (NSUInteger)unsignedIntegerValue;
- (BOOL)boolValue;
@end

// The for-in loop over an array of objects needs the enumeration protocol.
typedef struct {
    unsigned long state;
    __unsafe_unretained id* itemsPtr;
    unsigned long* mutationsPtr;
    unsigned long extra[5];
} NSFastEnumerationState;

@protocol NSFastEnumeration
- (NSUInteger)countByEnumeratingWithState:(NSFastEnumerationState*)state
                                  objects:(__unsafe_unretained id[])buffer
                                    count:(NSUInteger)len;
@end

@interface NSArray : NSObject <NSFastEnumeration>
- (NSUInteger)count;
@end

@interface NSMutableArray : NSArray
+ (instancetype)arrayWithCapacity:(NSUInteger)numItems;
+ (instancetype)arrayWithArray:(NSArray*)array;
- (void)addObject:(id)anObject;
@end

@interface NSDictionary : NSObject
- (id)objectForKey:(id)aKey;
@end

@interface NSMutableDictionary : NSDictionary
+ (instancetype)dictionaryWithDictionary:(NSDictionary*)dict;
@end
